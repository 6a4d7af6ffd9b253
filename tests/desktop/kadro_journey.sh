#!/usr/bin/env bash
# From a changed lesson to a printed timetable and a saved file.
source "$(dirname "$0")/desktop.sh"

# The class must have lessons in Monday's first period and in Wednesday's.
school F0MAT F1 R0S1 R1 'K05A                     S1' K1 'Z11611     1631' L0ANA L1 \
    'U01    1' 'U1   5A   ANA  MAT       S1'
start ZORKDRP
await_title 'Menu Principal I '

# Escape offers the ways out, and Alt with a letter leaves them for that menu.
keys Escape
await_popup
keys alt+e i
await_popup
keys a
await_title 'Aulas'
keys Tab Tab 2 Return
answer alt+s
await_title 'Aulas'

# Alt alone selects the menu bar, where a letter opens its menu.
keys alt m o
await_title '  +Optimiza'
keys F8
answer alt+n
await_title 'HORARIOS/RESULTADOS'
await 'the best run' file_holds ZODAT0.ZOK 'PL101S1   301S1'
# The best run, loaded, is valued once more; each Return waits until the valuation does.
keys Return Return
await_title 'Visualiza'

# Monday's period moves from first to third.
keys alt+e i
await_title 'Interactivo'
keys space Return
answer alt+s
await_title Interactivo
keys Right x Return
answer alt+s
await_title Interactivo

keys alt+e d
await_title 'Diagn'
keys alt+d o F8
[[ $(printed) == *'peso +3'*5A* ]] || fail 'the diagnosis misses the empty first period'
rm impressao.pdf
await_title 'Diagn'

keys alt+i f
await_title 'Impress.*de hor'
keys F8
printed | grep -Eq '10\.20 +MAT +S1' || fail 'the printed timetable misses the moved period'
await_title 'Impress.*de hor'

keys alt+f m
await_title 'Menu Principal I '
# The best run came back as the school's own data, so that no other file is offered.
keys alt+f f F8
ends_with 0 "$started"
await 'every process to end' nothing_runs
file_holds ZODAT.ZOK 'U01    2' || fail 'the change of the lesson was lost'
file_holds ZODAT.ZOK 'PL103S1   301S1' || fail 'the timetable was lost'
# A lesson placed by hand is fixed on condition: B among its options, columns 19 to 23.
[[ $(iconv -f CP850 -t UTF-8 ZODAT.ZOK | grep -a '^U01 ' | cut -c19-23) == *B* ]] ||
    fail 'the lesson placed by hand is not fixed on condition'
