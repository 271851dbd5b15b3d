/*
 * Parses an s-expression in one pass into a flat token table, where each "(", ")", atom and string
 * becomes a Token holding its byte range and line. Each token's next field is the index of the
 * token after its element; for a list, next is set when its ")" is read. Node methods walk a list
 * by starting at the token after its "(" and following next until the matching ")", so a nested
 * list is skipped in one step.
 */
#include "files/s_expression.h"

#include <limits>

#include "files/read_text.h"
#include "files/utf8_text.h"
#include "model/unicode.h"

namespace kavrel {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool EndsAtom(char c) {
    return IsBlank(c) || c == '(' || c == ')';
}

// Counts lines as the other readers do: CR LF, a lone CR and a lone LF each end one.
class LineCounter {
  public:
    // Moves past the byte at `offset` of `text`.
    void Pass(std::string_view text, size_t offset) {
        const char c = text[offset];
        if (c == '\n' || (c == '\r' && (offset + 1 >= text.size() || text[offset + 1] != '\n'))) {
            ++line_;
        }
    }
    int32_t line() const { return line_; }

  private:
    int32_t line_ = 1;
};

}  // namespace

FileResult<SExpression> SExpression::Parse(std::string_view utf8) {
    // The whole text is checked first, and the line of the bad byte is then counted afresh up to
    // its offset; the byte number in the message is 1-based.
    if (const std::optional<size_t> bad = CheckUtf8(utf8).firstInvalid) {
        LineCounter lines;
        for (size_t i = 0; i < *bad; ++i) {
            lines.Pass(utf8, i);
        }
        return LineError(FileErrorKind::InvalidText, lines.line(),
                         u"UTF-8の文字として読めないバイトがあります（" +
                             DecimalText(static_cast<int64_t>(*bad) + 1) + u"バイト目）。");
    }
    // This keeps every byte offset and token index within the uint32_t fields of Token.
    if (utf8.size() > std::numeric_limits<uint32_t>::max() / 2) {
        return LineError(FileErrorKind::LimitExceeded, 0, u"ファイルが大きすぎます。");
    }
    SExpression expression(utf8);
    std::vector<Token>& tokens = expression.tokens_;
    std::vector<uint32_t> open;  // the "(" tokens of the lists not yet closed
    LineCounter lines;
    size_t i = utf8.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    bool finished = false;  // the one list has been closed
    while (i < utf8.size()) {
        const char c = utf8[i];
        if (IsBlank(c)) {
            lines.Pass(utf8, i);
            ++i;
            continue;
        }
        const int32_t line = lines.line();
        // After the root list closes, anything but blanks is refused; a ")" gets the message for
        // an unmatched parenthesis.
        if (finished) {
            return LineError(FileErrorKind::BadSyntax, line,
                             c == ')' ? u"対応する「(」のない「)」があります。"
                                      : u"最後の「)」の後に余分な内容があります。");
        }
        if (tokens.empty() && c != '(') {
            return LineError(FileErrorKind::BadSyntax, line,
                             u"「(」で始まっていません（KiCadのネットリストではありません）。");
        }
        const auto begin = static_cast<uint32_t>(i);
        if (c == '(') {
            // A depth of exactly kMaxDepth is accepted, and the next "(" is refused.
            if (open.size() >= static_cast<size_t>(kMaxDepth)) {
                return LineError(
                    FileErrorKind::LimitExceeded, line,
                    u"括弧の入れ子が" + DecimalText(kMaxDepth) + u"段を超えています。");
            }
            open.push_back(static_cast<uint32_t>(tokens.size()));
            tokens.push_back(Token{TokenKind::Open, begin, 1, line, 0});
            ++i;
        } else if (c == ')') {
            if (open.empty()) {
                return LineError(FileErrorKind::BadSyntax, line,
                                 u"対応する「(」のない「)」があります。");
            }
            tokens.push_back(Token{TokenKind::Close, begin, 1, line, 0});
            // The opener's next becomes the index just past the ")". For example, in "(a (b) c)"
            // token 2, the "(" of (b), gets next 5, which is the atom c.
            tokens[open.back()].next = static_cast<uint32_t>(tokens.size());
            open.pop_back();
            finished = open.empty();
            ++i;
        } else if (c == '"') {
            size_t end = i + 1;
            for (;;) {
                if (end >= utf8.size()) {
                    return LineError(FileErrorKind::BadSyntax, line,
                                     u"文字列を閉じる「\"」がありません。");
                }
                if (utf8[end] == '"') {
                    break;
                }
                // A backslash takes the next byte with it, so \" does not end the string. Every
                // byte passed still goes through the counter so later tokens keep their lines,
                // while this token keeps the line of its opening quote.
                if (utf8[end] == '\\' && end + 1 < utf8.size()) {
                    lines.Pass(utf8, end);
                    ++end;
                }
                lines.Pass(utf8, end);
                ++end;
            }
            // The range covers only the bytes between the quotes, with escapes still raw; for
            // "a\"b" that is 4 bytes.
            tokens.push_back(
                Token{TokenKind::String, begin + 1, static_cast<uint32_t>(end - i - 1), line, 0});
            i = end + 1;
        } else {
            // A quote inside an atom is an ordinary character: the writer quotes only names
            // that start with one.
            size_t end = i;
            while (end < utf8.size() && !EndsAtom(utf8[end])) {
                ++end;
            }
            tokens.push_back(
                Token{TokenKind::Atom, begin, static_cast<uint32_t>(end - i), line, 0});
            i = end;
        }
        // Atoms, strings and ")" point at the token right after them, while a "(" waits for its
        // ")".
        if (tokens.back().kind != TokenKind::Open) {
            tokens.back().next = static_cast<uint32_t>(tokens.size());
        }
    }
    // Reports the innermost unclosed list, at the line of its "(".
    if (!open.empty()) {
        return LineError(FileErrorKind::BadSyntax, tokens[open.back()].line,
                         u"この行の「(」を閉じる「)」がありません。");
    }
    if (tokens.empty()) {
        return LineError(FileErrorKind::BadSyntax, lines.line(),
                         u"空のファイルです（KiCadのネットリストではありません）。");
    }
    return expression;
}

bool SExpression::Node::IsList() const {
    return expression_->tokens_[token_].kind == TokenKind::Open;
}

int32_t SExpression::Node::Line() const {
    return expression_->tokens_[token_].line;
}

std::u16string SExpression::Node::Text() const {
    const Token& token = expression_->tokens_[token_];
    const std::string_view raw = expression_->text_.substr(token.begin, token.size);
    if (token.kind == TokenKind::Atom) {
        return Utf8ToUtf16(raw);
    }
    if (token.kind != TokenKind::String) {
        return {};
    }
    std::string value;
    value.reserve(raw.size());
    // Escapes are resolved on the UTF-8 bytes before conversion: \n, \r and \t become control
    // characters, any other escaped byte is kept without its backslash, and a lone backslash at
    // the end stays as it is.
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            value += raw[i];
            continue;
        }
        const char escaped = raw[++i];
        switch (escaped) {
            case 'n':
                value += '\n';
                break;
            case 'r':
                value += '\r';
                break;
            case 't':
                value += '\t';
                break;
            default:  // \" and \\ and any other character stand for themselves
                value += escaped;
                break;
        }
    }
    return Utf8ToUtf16(value);
}

std::vector<SExpression::Node> SExpression::Node::Items() const {
    std::vector<Node> items;
    if (!IsList()) {
        return items;
    }
    const auto& tokens = expression_->tokens_;
    // Every list ends in a ")" token, because Parse refuses lists left open, so this walk always
    // stops.
    for (uint32_t t = token_ + 1; tokens[t].kind != TokenKind::Close; t = tokens[t].next) {
        items.push_back(Node(expression_, t));
    }
    return items;
}

std::u16string SExpression::Node::Head() const {
    const auto& tokens = expression_->tokens_;
    // A list always has a token after its "(", at least its ")", so token_ + 1 is in range.
    if (!IsList() || tokens[token_ + 1].kind != TokenKind::Atom) {
        return {};
    }
    return Node(expression_, token_ + 1).Text();
}

std::optional<SExpression::Node> SExpression::Node::Find(std::u16string_view head) const {
    if (!IsList()) {
        return std::nullopt;
    }
    const auto& tokens = expression_->tokens_;
    for (uint32_t t = token_ + 1; tokens[t].kind != TokenKind::Close; t = tokens[t].next) {
        const Node item(expression_, t);
        if (item.IsList() && item.Head() == head) {
            return item;
        }
    }
    return std::nullopt;
}

std::vector<SExpression::Node> SExpression::Node::FindAll(std::u16string_view head) const {
    std::vector<Node> found;
    if (!IsList()) {
        return found;
    }
    const auto& tokens = expression_->tokens_;
    for (uint32_t t = token_ + 1; tokens[t].kind != TokenKind::Close; t = tokens[t].next) {
        const Node item(expression_, t);
        if (item.IsList() && item.Head() == head) {
            found.push_back(item);
        }
    }
    return found;
}

std::optional<std::u16string> SExpression::Node::ValueOf(std::u16string_view head) const {
    const std::optional<Node> list = Find(head);
    // For example, on "(comp (ref U1) (value 10k))", ValueOf(u"ref") gives "U1"; a missing list,
    // or an argument that is itself a list, gives nothing.
    return list ? list->Argument() : std::nullopt;
}

std::optional<std::u16string> SExpression::Node::Argument() const {
    const auto& tokens = expression_->tokens_;
    if (!IsList() || tokens[token_ + 1].kind == TokenKind::Close) {
        return std::nullopt;
    }
    // The first element's next leads to the second element even when the first is a nested list,
    // so "((x) y)" gives "y" and "(ref (x))" gives nothing.
    const uint32_t second = tokens[token_ + 1].next;
    if (tokens[second].kind == TokenKind::Close || tokens[second].kind == TokenKind::Open) {
        return std::nullopt;
    }
    return Node(expression_, second).Text();
}

}  // namespace kavrel
