#include "completion_table.hpp"

namespace vesk::cmdline::completion {
namespace {

constexpr std::string_view script =
    R"FISH(# fish completion for @NAME@. Generated from the program's command-line definition; do not edit.

# KIND NODE WORD ARG VALUE EXTRA DESCRIPTION, one record per command word, option and
# positional. The records are data: no part of them is ever evaluated.
set -g __@ID@_table \
@TABLE@
# The records that begin with the fields given.
function __@ID@_records
    string match -r -- '^'(string escape --style=regex -- "$argv ")'.*' $__@ID@_table
end

# The fields of the first record that begins with the fields given.
function __@ID@_find
    set -l found (__@ID@_records $argv)
    set -q found[1]; and string split -m 6 ' ' -- $found[1]
end

# The fields of positional number $argv[2] (from 0) of node $argv[1].
function __@ID@_positional --argument-names node number
    set -l found (__@ID@_records p $node)
    set -l index (math $number + 1)
    set -q found[$index]; and string split -m 6 ' ' -- $found[$index]
end

# The fields of option $argv[2] of node $argv[1] if it can be taken: the command does not
# answer it at once (help) and it is not among the arguments given ($argv[3..]).
function __@ID@_takeable --argument-names node spelling
    set -l record (__@ID@_find o $node $spelling)
    set -q record[1]; or return
    test "$record[5]" = answer; and return
    contains -- $record[4] $argv[3..-1]; and return
    string join \n -- $record
end

# Prints candidate $argv[2] with its description $argv[3] when it begins with $argv[1].
function __@ID@_print --argument-names cur word description
    if test -n "$cur"; and not string match -qr -- '^'(string escape --style=regex -- $cur) $word
        return
    end
    if test -n "$description"
        printf '%s\t%s\n' $word $description
    else
        printf '%s\n' $word
    end
end

function __@ID@_words --argument-names node cur
    for line in (__@ID@_records c $node)
        set -l fields (string split -m 6 ' ' -- $line)
        test "$fields[5]" = shown; and __@ID@_print $cur $fields[3] "$fields[7]"
    end
end

# The options of node $argv[1] that are not given yet ($argv[3..]) and conflict with none given.
function __@ID@_options --argument-names node cur
    set -l given $argv[3..-1]
    for line in (__@ID@_records o $node)
        set -l fields (string split -m 6 ' ' -- $line)
        contains -- $fields[4] $given; and continue
        set -l excluded no
        for index in (string split , -- $fields[6])
            contains -- $index $given; and set excluded yes
        end
        test $excluded = no; and __@ID@_print $cur $fields[3] "$fields[7]"
    end
end

# Completes the value $argv[2] of kind $argv[1], each candidate after $argv[3].
function __@ID@_complete_value --argument-names kind cur head
    test "$kind" = path; or return
    for path in (__fish_complete_path $cur)
        printf '%s%s\n' $head $path
    end
end

function __@ID@_complete
    set -l words (commandline -opc)
    set -l cur (commandline -ct)
    # state: options (words, options or positionals come next), value (an option's value
    # comes next), help (words after `help`), list (inside a trailing list), none (nothing
    # can follow).
    set -l node 0
    set -l position 0
    set -l ended 0
    set -l state options
    set -l target
    set -l pending
    set -l given
    set -l record
    for word in $words[2..-1]
        switch $state
            case value
                # A word that looks like an option is never taken as a value: the line fails.
                set state options
                string match -qr -- '^-.' $word; and set state none
                continue
            case help
                set record (__@ID@_find c $target $word)
                if set -q record[1]; and test "$record[4]" != help
                    set target $record[4]
                else
                    set state none
                end
                continue
            case list none
                continue
        end
        if test $ended = 0; and string match -qr -- '^-.' $word
            if test "x$word" = x--
                set ended 1
            else if string match -qr -- '^--' $word
                set record (__@ID@_takeable $node (string replace -r -- '=.*' '' $word) $given)
                if not set -q record[1]
                    set state none
                else
                    set -a given $record[4]
                    if string match -q -- '*=*' $word
                        test "$record[5]" = flag; and set state none
                    else if test "$record[5]" != flag
                        set state value
                    end
                end
            else
                set -l rest (string sub -s 2 -- $word)
                while test -n "$rest"
                    set record (__@ID@_takeable $node -(string sub -l 1 -- $rest) $given)
                    if not set -q record[1]
                        set state none
                        break
                    end
                    set -a given $record[4]
                    set rest (string sub -s 2 -- $rest)
                    if test "$record[5]" != flag
                        test -z "$rest"; and set state value
                        break
                    end
                end
            end
            set pending $record[5]
            continue
        end
        if __@ID@_records c $node >/dev/null
            set record (__@ID@_find c $node $word)
            if not set -q record[1]
                set state none
            else if test "$record[4]" = help
                set state help
                set target $node
            else
                set node $record[4]
                set position 0
                set given
            end
        else
            set record (__@ID@_positional $node $position)
            if not set -q record[1]
                set state none
            else
                set -a given $record[4]
                if test "$record[6]" = list
                    set state list
                else
                    set position (math $position + 1)
                end
            end
        end
    end

    switch $state
        case value
            __@ID@_complete_value $pending $cur ''
        case help
            if string match -q -- '-*' $cur
                for spelling in -h --help
                    set record (__@ID@_find o $target $spelling)
                    set -q record[1]; and __@ID@_print $cur $spelling "$record[7]"
                end
            else
                __@ID@_words $target $cur
            end
        case options
            if test $ended = 0; and string match -q -- '-*' $cur
                if string match -qr -- '^--[^=]*=' $cur
                    set -l name (string replace -r -- '=.*' '' $cur)
                    set record (__@ID@_find o $node $name)
                    if set -q record[1]; and not contains -- "$record[5]" flag answer
                        __@ID@_complete_value $record[5] (string replace -r -- '^[^=]*=' '' $cur) $name=
                    end
                else
                    __@ID@_options $node $cur $given
                end
            else if __@ID@_records c $node >/dev/null
                __@ID@_words $node $cur
            else
                set record (__@ID@_positional $node $position)
                set -q record[1]; and __@ID@_complete_value $record[5] $cur ''
            end
    end
end

complete -c @PROGRAM@ -e
complete -c @PROGRAM@ -f -k -a '(__@ID@_complete)'
)FISH";

// In single quotes fish knows two escapes, for the backslash and the single quote.
std::string quoted(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\\' || c == '\'') {
      out += '\\';
    }
    out += c;
  }
  out += '\'';
  return out;
}

}  // namespace

std::string fish_script(const Table& table) {
  std::string records;
  for (const Record& record : table.records) {
    records += "    ";
    records += quoted(record.line());
    records += &record == &table.records.back() ? "\n" : " \\\n";
  }
  return fill(script, table, quoted(table.program), records);
}

}  // namespace vesk::cmdline::completion
