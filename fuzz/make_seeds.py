#!/usr/bin/env python3
"""Seed inputs for the fuzz targets.

  make_seeds.py limits OUT     near-limit seeds of our own (committed in fuzz/corpus/)
  make_seeds.py kicad DIR OUT  the real boards of DIR (KiCad netlists) converted to a netlist and
                               a project file each; made at fuzzing time, never committed

Each seed goes to OUT/<target>/<name>; the round-trip target's seeds start with a byte that
chooses the way in (0: open a project file, 1: import a netlist).
"""
import os
import re
import sys


def write(out, target, name, data):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def project_and_netlist(out, name, project, netlist):
    write(out, "project_file", name, project)
    write(out, "netlist", name, netlist)
    # The round trip of a whole large document is slow; the readers' targets cover the limits.
    if len(project) < 20000:
        write(out, "round_trip", name + ".open", b"\x00" + project)
    if len(netlist) < 20000:
        write(out, "round_trip", name + ".import", b"\x01" + netlist)


def limits(out):
    long_name = b"N" * 999
    project_and_netlist(
        out, "names-1000", b"VCC," + long_name + b"\r\nU" + b"9" * 999 + b",1,VCC\r\n",
        long_name + b"[U1-1]\r\n")
    project_and_netlist(
        out, "names-1001", b"VCC," + long_name + b"X\r\nU1,1,VCC\r\n",
        long_name + b"X[U1-1]\r\n")
    nets = [b"%d" % i for i in range(10001)]
    project_and_netlist(out, "nets-10001", b",".join(nets) + b"\r\n",
                        b"".join(n + b"[U1-1]\n" for n in nets))
    chips = [b"%d" % i for i in range(10001)]
    project_and_netlist(out, "chips-10001", b"\r\n" + b"\r\n".join(chips) + b"\r\n",
                        b"N[" + b",\n".join(c + b"-1" for c in chips) + b"]\n")
    project_and_netlist(out, "pins-32768", b"A\r\nU1" + b",," * 32768 + b"\r\n",
                        b"A[U1-A,U1-32767]\r\nB[U1-32768]\r\n")
    project_and_netlist(out, "pins-listed-32768", b"A\r\nU1,1,A\r\n",
                        b"A[" + b"U-1," * 32768 + b"U-1]\r\n")
    # 62 chips of 32767 pins pass 2000000 pins in all.
    project_and_netlist(out, "pins-total", b"A\r\nU1,1,A\r\n",
                        b"".join(b"N%d[U%d-32767]\r\n" % (i, i) for i in range(62)))
    project_and_netlist(out, "line-ends", b"A,B\nU1,1,A\rU2,1,B\r\n\n",
                        b"A[U1-1,\nU2-1]\rB[U1-2]\n")
    bom = b"\xef\xbb\xbf"
    power = "電源".encode("utf-8")
    project_and_netlist(out, "utf-8", bom + power + b"\r\nU1,1," + power + b"\r\n",
                        power + b"[" + "抵抗".encode("utf-8") + b"-1]\n")
    project_and_netlist(out, "blanks-and-look-alikes",
                        b"\x81\x60A, A ,A\r\n U1 , 1 ,\x81\x60A\r\n",
                        b" \x81\x60A [ U1 - 1 ]\r\nA[U1-2]\r\n")
    project_and_netlist(out, "empty-lines", b"\r\n" * 1000, b"\r" * 1000)
    kicad_limits(out)


def kicad_limits(out):
    write(out, "kicad_netlist", "version-e", """(export (version "E")
  (components
    (comp (ref "U1") (value "MCU") (libsource (lib "MCU") (part "Tiny")))
    (comp (ref "USB-OTG1") (libsource (lib "Mech") (part "Hole"))))
  (libparts
    (libpart (lib "MCU") (part "Tiny")
      (pins (pin (num "1") (name "VDD")) (pin (num "2")) (pin (num "EP")) (pin (num "EP"))))
    (libpart (lib "Mech") (part "Hole") (pins)))
  (nets
    (net (code "1") (name "/電源, \\"3V3\\"") (node (ref "U1") (pin "1")) (node (ref "R1") (pin "1")))
    (net (code "2") (name "unconnected-(U1-Pad2)") (node (ref "U1") (pin "2")))
    (net (code "3") (name "NC") (node (ref "U1") (pin "EP")) (node (ref "U1") (pin "EP")))
    (net (code "4") (name "BUS[0]〜") (node (ref "A,B") (pin "[7]")))))
""".encode("utf-8"))
    write(out, "kicad_netlist", "version-d", b"""(export (version D)
  (components (comp (ref LOGO1)) (comp (ref R1) (libsource (lib Device) (part R))))
  (libparts (libpart (lib Device) (part R) (aliases (alias R_Small)) (pins (pin (num 1)) (pin (num 2)))))
  (nets (net (code 1) (name GND) (node (ref R1) (pin 2)) (node (ref C1) (pin 1)))))
""")
    long_name = b"N" * 1000
    write(out, "kicad_netlist", "names-1000-and-1001",
          b"(export (nets (net (name " + long_name + b") (node (ref U1) (pin 1)))\n"
          b"(net (name " + long_name + b") (node (ref U1) (pin 2)))\n"
          b"(net (name X" + long_name + b"))))")
    write(out, "kicad_netlist", "part-pins-32768",
          b"(export (components (comp (ref U1) (libsource (lib L) (part P))))\n"
          b"(libparts (libpart (lib L) (part P) (pins\n" +
          b"".join(b"(pin (num %d))" % i for i in range(1, 32769)) +
          b"))) (nets (net (name A) (node (ref U1) (pin 32768)))))")
    write(out, "kicad_netlist", "nets-10001",
          b"(export (nets\n" + b"".join(b"(net (name N%d))\n" % i for i in range(10001)) + b"))")
    write(out, "kicad_netlist", "depth-101", b"(" * 101 + b")" * 101)


def kicad(folder, out):
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".net"):
            continue
        text = open(os.path.join(folder, file), encoding="utf-8", errors="replace").read()
        nets = []
        for chunk in text.split("(net (code")[1:]:
            found = re.search(r"\(name (\"[^\"]*\"|[^\s)]+)\)", chunk)
            if not found:
                continue
            name = found.group(1).strip('"').replace(",", "_").replace("[", "(").replace("]", ")")
            nodes = re.findall(r"\(node \(ref \"?([^\s\")]+)\"?\) \(pin \"?([^\s\")]+)\"?", chunk)
            nodes = [(r.replace("-", "_"), p) for r, p in nodes]
            if name and nodes:
                nets.append((name, nodes))
        netlist = "".join(name + "[" + ",".join(r + "-" + p for r, p in nodes) + "]\r\n"
                          for name, nodes in nets)
        chips = {}
        for name, nodes in nets:
            for ref, pin in nodes:
                chips.setdefault(ref, []).append((pin, name))
        project = ",".join(name for name, _ in nets) + "\r\n" + "".join(
            ref + "".join("," + pin + "," + net for pin, net in pins) + "\r\n"
            for ref, pins in sorted(chips.items()))
        base = file.replace(".kicad.net", "")
        project_and_netlist(out, base, project.encode("cp932", "replace"),
                            netlist.encode("cp932", "replace"))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "limits":
        limits(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "kicad":
        kicad(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
