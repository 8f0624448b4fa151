#include "vesk/cmdline/failures/failures.hpp"

#include "help/layout.hpp"
#include "text/text.hpp"

// Rendering: the text a failure shows the user, and the answers (help, version) that are their
// own text. The wording of the failures themselves is in failures.cpp.
namespace vesk::cmdline {

// The one writer of a failure's text after it is made.
struct FailureRendering {
  static void adopt(Failure& failure, std::string text) {
    failure.text_ = std::move(text);
    failure.rendered_ = true;
  }

  // An answer is its own rendering: the text, ending in one newline; its message is the same
  // text without the newline.
  static Failure answer(ErrorKind kind, std::string text) {
    while (!text.empty() && text.back() == '\n') {
      text.pop_back();
    }
    Failure failure(kind, text);
    text += '\n';
    adopt(failure, std::move(text));
    return failure;
  }
};

namespace failures {

Failure help(const Command& command, const RenderOptions& options) {
  return FailureRendering::answer(ErrorKind::HelpRequested, render_help(command, options));
}

Failure help_of_help(const Command& owner, const RenderOptions& options) {
  return FailureRendering::answer(ErrorKind::HelpRequested, render_help_of_help(owner, options));
}

Failure help_on_missing_input(const Command& command, const RenderOptions& options) {
  return FailureRendering::answer(ErrorKind::HelpOnMissingInput, render_help(command, options));
}

Failure version(const Command& command) {
  return FailureRendering::answer(ErrorKind::VersionRequested,
                                  text::concat({command.word(), " ", command.version_text()}));
}

}  // namespace failures

namespace {

// A help or version text of the program's own, as it gave it: laid out by its writer, so not
// wrapped, and ending in one newline. A tip goes below it, as below an error.
std::string own_answer_text(const Failure& failure) {
  std::string_view message = failure.message();
  while (message.ends_with('\n')) {
    message.remove_suffix(1);
  }
  std::string text = text::concat({message, "\n"});
  if (!failure.tip().empty()) {
    text::append(text, text::concat({"\n  tip: ", failure.tip(), "\n"}));
  }
  return text;
}

}  // namespace

void render_failure(Failure& failure, const Command& command, const RenderOptions& options) {
  if (failure.is_rendered()) {
    return;
  }
  // Help and version are shown as what they are, not as an error about them.
  if (is_informational(failure.kind())) {
    FailureRendering::adopt(failure, own_answer_text(failure));
    return;
  }
  constexpr std::string_view before = "error: ";
  constexpr std::string_view tip_before = "\n  tip: ";
  constexpr std::string_view usage_before = "\nUsage: ";
  constexpr std::string_view footer = "For more information, try '--help'.";
  // Continuation lines align under the text that follows each label.
  constexpr std::size_t text_column = before.size();
  // Room for a usage line of ordinary length, so that the rendering is allocated once.
  constexpr std::size_t usage_room = 160;
  const std::size_t width = options.width;
  const std::string_view message = failure.message();
  const std::string_view tip = failure.tip();
  std::string rendered;
  rendered.reserve(before.size() + message.size() + tip.size() + footer.size() + usage_room +
                   (width == 0 ? 0 : message.size()));
  text::append(rendered, before);
  layout::append_wrapped(rendered, message, width, text_column, text_column);
  text::append(rendered, '\n');
  if (!tip.empty()) {
    text::append(rendered, tip_before);
    layout::append_wrapped(rendered, tip, width, text_column, text_column);
    text::append(rendered, '\n');
  }
  text::append(rendered, usage_before);
  if (width == 0) {
    append_usage(rendered, command);
  } else {
    std::string usage;
    append_usage(usage, command);
    layout::append_wrapped(rendered, usage, width, text_column, text_column);
  }
  text::append(rendered, "\n\n");
  layout::append_wrapped(rendered, footer, width, 0, 0);
  text::append(rendered, '\n');
  FailureRendering::adopt(failure, std::move(rendered));
}

}  // namespace vesk::cmdline
