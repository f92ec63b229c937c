#!/usr/bin/env bash
# Writes the manual page of dovin (roff, section 1) from the parameter help the program prints
# when it has no display. That help is a list of positional parameters with no --help or
# --version of its own, which help2man cannot read, so the page is put together here.
# usage: dovin-manpage.sh DOVIN VERSION > dovin.1
set -euo pipefail
program=${1:?usage: dovin-manpage.sh DOVIN VERSION}
version=${2:?usage: dovin-manpage.sh DOVIN VERSION}
# One parameter shows the help; without a display it goes to standard output, and the program
# then says on standard error that it has no window to open, with exit status 1. The page is
# English, so the help is asked for in English.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en "$program" help 2>/dev/null || true)
if [ -z "$help" ]; then
    echo "dovin-manpage: $program printed no parameter help" >&2
    exit 1
fi
# roff: a backslash is written \e, and a line must not begin with a control character.
roff() { sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }

cat <<PAGE
.TH DOVIN 1 "" "dovin $version" "User Commands"
.SH NAME
dovin \\- speed records and progress from typing race statistics
.SH SYNOPSIS
.B dovin
.br
.B dovin
.I STATISTICS RECORDS
.RI [ COLUMNS " [" NOTICE ]]
.SH DESCRIPTION
Without parameters
.B dovin
opens its window: a statistics file exported from the typing race game (";"-separated
race ID, date and time, race time, speed, errors, error percentage) is opened and analysed
there, and the records table, the summary, the progress chart, the speed collection, the
daily activity and the progress overview are shown and can be saved.
.PP
With one parameter it shows its parameter help. With two or more it performs a batch run:
it analyses the statistics file STATISTICS and writes the records report to RECORDS
(";"-separated, Windows-1251, CR LF) without showing its window. COLUMNS chooses the columns
of the records table by letters (I race ID, D date, T time, S speed, E errors, P error
percentage, N race number); NOTICE "1" asks for a notice when the work is done. Without a
display the notices go to standard output and errors to standard error, with exit status 1.
.PP
The window keeps its place and the overview's choices in Settings.ini, beside the
executable or, for an installed copy, in \\fI\$XDG_CONFIG_HOME/Dovin/\\fR (by default
\\fI~/.config/Dovin/\\fR).
.SH PARAMETERS
The program's own help:
.PP
.nf
$(printf '%s\n' "$help" | roff)
.fi
.SH EXAMPLE
.B dovin /data/normal.csv /data/records.csv IDTSEPN 1
.SH "SEE ALSO"
.BR dovin-export (1)
PAGE
