#!/usr/bin/env bash
# A question that a print of several formats asks on the way is answered in the window, while the
# box of the print job stands, and the print goes on.
source "$(dirname "$0")/desktop.sh"

cp "$project/examples/escola/"* .
# In place of the example's format for zones: three more for teachers, so that the print has run a
# while when it asks, then two for classes of five days of 54 columns, wider than a portrait page,
# and the zones' one.
sed -i '/^F00401H/,$d' DRUCK.KZO
for number in 06 07 08; do
    printf '%s\r\n' "F0${number}01L002   ;" 'F1Copia      ;' 'F2180201-01|10' 'F31015090109 ;' \
        'F41100211111 ;' 'P1K15102     ;' 'P1F15202     ;' >>DRUCK.KZO
done
for number in 04 09; do
    printf '%s\r\n' "F0${number}01K002   ;" 'F1Largo      ;' 'F2540201-01|10' 'F31015090109 ;' \
        'F4110021111  ;' 'P1F15102     ;' >>DRUCK.KZO
done
printf '%s\r\n' 'F00501H002   ;' 'F1Zonas      ;' 'F2180101-01|10' 'F31015090109 ;' \
    'F4110021111  ;' 'P1L15102     ;' >>DRUCK.KZO
printf '\x1A' >>DRUCK.KZO

start ZorK2
await_title 'Visualiza'
keys alt+i f
await_title 'Impress.*de hor'
keys Return
types 05
keys Return F8
await_popup
keys i
await_title 'ficheiro PDF'
keys Return

# A user reads each box first, long enough for the job's own box to come up, were it to come over
# it. The first wide format is printed cut, the second left out, and the zones' one is not for here:
# by then the job's box stands.
for answer in alt+s alt+n Return; do
    await_box
    sleep 1
    answer "$answer"
done
await_title 'Impress.*de hor'
await 'the PDF' test -s impressao.pdf
formats=$(pdftotext -layout impressao.pdf - | grep -oE '0[1-9] (Turmas|Professores|Salas|Copia|Largo)' |
    uniq | paste -sd ,)
[[ $formats == '01 Turmas,02 Professores,03 Salas,06 Copia,07 Copia,08 Copia,04 Largo' ]] ||
    fail "the PDF holds the formats $formats"
