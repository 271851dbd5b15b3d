#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"

namespace kavrel {

// A parsed s-expression text (UTF-8): lists in parentheses, atoms, and strings in double quotes
// with backslash escapes. Held as a flat token table over the text, so a large file costs a few
// bytes per token instead of a tree of nodes; the text must outlive the expression.
class SExpression {
  public:
    // Deeper nesting than this is refused: no netlist comes near it, and it bounds the walk.
    static constexpr int32_t kMaxDepth = 100;

    // Parses `utf8`, which must hold exactly one list (blanks and line ends around it). Refused
    // with the line and the reason (no path): bytes that are not UTF-8, text that does not start
    // with "(", a ")" without its "(", a list or string left open at the end, text after the
    // list, nesting deeper than kMaxDepth. A UTF-8 byte order mark at the start is skipped.
    static FileResult<SExpression> Parse(std::string_view utf8);

    // One element: a list, an atom or a string. A cheap view into the expression.
    class Node {
      public:
        bool IsList() const;
        // An atom or a string, whose Text() is its value.
        bool IsValue() const { return !IsList(); }
        int32_t Line() const;

        // The value of an atom or string (escapes resolved); empty for a list.
        std::u16string Text() const;

        // The elements of a list, in order; none for an atom or string.
        std::vector<Node> Items() const;
        // The value of a list's first element when it is an atom ("comp" of "(comp ...)").
        std::u16string Head() const;
        // The first element list of this list whose head is `head`.
        std::optional<Node> Find(std::u16string_view head) const;
        // Every element list whose head is `head`.
        std::vector<Node> FindAll(std::u16string_view head) const;
        // The value of the element list `(head value ...)`: its second element when that is an
        // atom or a string; empty when there is none.
        std::optional<std::u16string> ValueOf(std::u16string_view head) const;
        // The value of this list's second element when that is an atom or a string ("U1" of
        // "(ref U1)").
        std::optional<std::u16string> Argument() const;

      private:
        friend class SExpression;
        Node(const SExpression* expression, uint32_t token)
            : expression_(expression), token_(token) {}

        const SExpression* expression_;
        uint32_t token_;
    };

    Node Root() const { return Node(this, 0); }

  private:
    enum class TokenKind : uint8_t { Open, Close, Atom, String };
    struct Token {
        TokenKind kind;
        uint32_t begin;  // byte offset in the text (for a string: after the opening quote)
        uint32_t size;   // bytes (for a string: up to the closing quote)
        int32_t line;
        uint32_t next;  // the token after this element (after the matching ")" for a list)
    };

    explicit SExpression(std::string_view text) : text_(text) {}
    uint32_t NextElement(uint32_t token) const { return tokens_[token].next; }

    std::string_view text_;
    std::vector<Token> tokens_;
};

}  // namespace kavrel
