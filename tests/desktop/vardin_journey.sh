#!/usr/bin/env bash
# From a lesson without a teacher, through the optimiser, to supervision and a printed summary.
source "$(dirname "$0")/desktop.sh"

# The class must have Monday's first period, and the yard needs a teacher after it.
school F0MAT F1 R0S1 R1 R2PATIO 'K05A                     S1' K1 Z11611 \
    L0ANA 'L1               2200' L3MAT L55 H0PATIO H1 Z11612 \
    'U01    1' 'U1   5A   ?    MAT       S1'
start ZORVARP
await_title 'Vardin.*SELEC'

keys alt+e t
await_title 'Tabela das Aulas'
keys F4 Return Escape
await_title 'Vardin.*SELEC'

keys alt+f k o
answer alt+n
answer alt+n
await_title 'Vardin.*Optimiza'
keys F8
await_title 'HORARIOS/RESULTADOS'
await 'the best run' file_holds ZODAT0.ZOK PL101S1
# The best run, loaded, is valued once more; each Return waits until the valuation does.
keys Return Return
await_title 'Visualiza'
keys alt+f m
await_title 'Vardin.*SELEC'

keys alt+v o
answer Return
await_title 'Vardin.*SELEC'

keys alt+i r p
[[ $(printed) == *ANA*MAT* ]] || fail 'the summary misses the lesson'
await_title 'Vardin.*SELEC'

# The best run came back as the school's own data, so that no other file is offered.
keys alt+f f F8
ends_with 0 "$started"
await 'every process to end' nothing_runs
# The timetable and the supervision are there, and the qualification, zone and room came back too.
for record in 'U1   5A   ANA  MAT' PL101S1 PN102ANA L3MAT H0PATIO R2PATIO; do
    file_holds ZODAT.ZOK "$record" || fail "the file lacks $record"
done
