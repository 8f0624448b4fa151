# fish completion for notes. Generated from the program's command-line definition; do not edit.
# Tab asks the companion program installed with notes what may be typed; the words of the line
# are given to it as data and its answer is read as plain lines.

function __notes_complete
    set -l program (command -s 'notes'); or return
    set -l companion
    for directory in (path dirname -- $program (path resolve -- $program))
        for candidate in $directory/'notes-complete' $directory/'../libexec/notes'/'notes-complete'
            if test -f $candidate -a -x $candidate
                set companion $candidate
                break
            end
        end
        set -q companion[1]; and break
    end
    set -q companion[1]; or return
    # A word holding a line break would come back as two: offer nothing rather than guess.
    if string match -q '*'\n'*' -- (commandline -pc | string replace -a \\\n '' | string collect)
        return
    end
    set -l words (commandline -opc) (commandline -ct | string unescape)
    for line in ($companion words (math (count $words) - 1) $words 2>/dev/null)
        set -l fields (string split \t -- $line)
        switch $fields[1]
            case word
                printf '%s\t%s\n' $fields[2] $fields[3]
            case files
                set -l found "$fields[2]"*
                for name in $found
                    test -d $name; and set name $name/
                    # A name that begins with `-` would be read as an option.
                    if test -z "$fields[3]"; and string match -q -- '-*' $name
                        set name ./$name
                    end
                    printf '%s\n' $fields[3]$name
                end
        end
    end
end

complete -c 'notes' -f -k -a '(__notes_complete)'
