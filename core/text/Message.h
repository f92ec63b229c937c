#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dovin {

// A text for the user, kept in pieces by where their bytes come from: the program's own
// words are Windows-1251, a path keeps the bytes the system gave it, and a text of the
// statistics file (a cell, a header) keeps the file's bytes, whose encoding the file
// alone knows. Whoever shows the message decodes each piece its own way.
class Message {
  public:
    enum class Source { Program, Path, FileText };
    struct Piece {
        Source source;
        std::string bytes;
    };

    Message() = default;
    explicit Message(std::string_view programText) { add(programText); }

    Message& add(std::string_view programText) { return append(Source::Program, programText); }
    Message& addPath(std::string_view path) { return append(Source::Path, path); }
    Message& addFileText(std::string_view text) { return append(Source::FileText, text); }
    Message& add(const Message& other) {
        pieces_.insert(pieces_.end(), other.pieces_.begin(), other.pieces_.end());
        return *this;
    }

    const std::vector<Piece>& pieces() const { return pieces_; }
    bool empty() const { return pieces_.empty(); }

  private:
    Message& append(Source source, std::string_view bytes) {
        if (!bytes.empty())
            pieces_.push_back({source, std::string(bytes)});
        return *this;
    }

    std::vector<Piece> pieces_;
};

}  // namespace dovin
