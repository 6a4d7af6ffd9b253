#!/usr/bin/env bash
# The README's table of keys and the user's guide, followed as they are written, do what they say.
source "$(dirname "$0")/desktop.sh"

# record_of FILE CODE: the records of that type, in UTF-8.
record_of() { iconv -f CP850 -t UTF-8 "$1" | grep -a "^$2"; }

asks_or_ends() { box_is_active || ! kill -0 "$1" 2>/dev/null; }

# placed_periods FILE: the periods that its placement records give a place.
placed_periods() {
    record_of "$1" PL | awk '{ for (i = 0; i < 3; i++) n += substr($0, 3 + 8 * i, 8) ~ /[^ ]/ }
        END { print n + 0 }'
}

# save_in_main_menu_2: Ficheiro > Gravar dados no ficheiro ZODAT.ZOK, until the file has changed.
save_in_main_menu_2() {
    cp ZODAT.ZOK before.zok
    keys alt+f g
    answer Return
    await 'the save' bash -c '! cmp -s ZODAT.ZOK before.zok'
}

# --- The README: from the start to a printed timetable, on the example school.
cp "$project/examples/escola/"* .
cp ZODAT.ZOK before.zok
start ZORKDRP
await_title 'Menu Principal I '
keys Return

keys alt+e i
await_popup
keys a
await_title 'Aulas'

keys alt+m o
await_title '  +Optimiza'
keys F8
answer s
await_title 'HORARIOS/RESULTADOS'
await 'the best run' test -s ZODAT0.ZOK
keys Return Return
await_title 'Visualiza'

keys alt+i f
await_title 'Impress.*de hor'
keys F8
[[ $(printed) == *'5A'*'POR'* ]] || fail "the classes' timetables are not in the PDF"
await_title 'Impress.*de hor'

keys alt+f g
answer Return
await 'the save' bash -c '! cmp -s ZODAT.ZOK before.zok'

# A timetable left short is finished by hand: a period taken out in the interactive timetable, F6
# makes its lesson the current one, and Shift+F9 places what is missing, F8 in each of its forms.
whole=$(placed_periods ZODAT.ZOK)
keys alt+e i
await_title 'Interactivo'
keys space Return
answer alt+s
save_in_main_menu_2
(($(placed_periods ZODAT.ZOK) < whole)) || fail 'a space on a placed period took it not out'
keys F6 shift+F9
types 9
keys F8 F8
await_title 'HORARIOS/RESULTADOS'
keys Return
await_title 'Interactivo'
save_in_main_menu_2
(($(placed_periods ZODAT.ZOK) == whole)) || fail 'Shift+F9 left the period unplaced'

# F5 on the lesson's number copies the lesson; on its class it opens a line of the lesson.
keys alt+f m
await_title 'Menu Principal I '
keys alt+e i
await_popup
keys a
await_title 'Aulas'
# The list of functions, the explanation and the window of all fields close with Escape, which then
# does nothing else: the next Escape leaves the list for the choice of lists.
for key in F1 F2 F3; do
    keys "$key" Escape Escape
    await_popup
    keys a
    await_title 'Aulas'
done
keys F5 Tab Tab Tab F5
types 5B
keys Return Escape
await_popup
keys Escape
await_title 'Menu Principal I '
cp ZODAT.ZOK before.zok
keys alt+f g
await 'the save' bash -c '! cmp -s ZODAT.ZOK before.zok'
copy=$(record_of ZODAT.ZOK 'U0' | sed -n 1p)
[[ $copy == U0128* ]] || fail "F5 on the number made no copy of the first lesson: $copy"
[[ $(iconv -f CP850 -t UTF-8 ZODAT.ZOK | grep -a -A3 '^U0128') == *$'\nU1   5B'* ]] ||
    fail 'F5 on the class added no line to the copied lesson'

# A day's request with a blank part is about the whole day: -3, SG, no part.
keys alt+e i
await_popup
keys t
await_title 'Turmas'
keys F9 Tab Tab Tab Tab Tab Tab Tab minus 3 Return
types SG
keys Return Return Escape
await_title 'Turmas'
cp ZODAT.ZOK before.zok
keys alt+f g
await 'the save' bash -c '! cmp -s ZODAT.ZOK before.zok'
# The slot is kind 2 (parts of the day), weight -3, Monday, the whole day.
[[ $(record_of ZODAT.ZOK 'Z1') == *'211 T'* ]] || fail 'a blank part is not the whole day'

# The end asks whether to save also in the file opened last, when that is not ZODAT.ZOK.
keys alt+f f F8
await 'a question or the end' asks_or_ends "$started"
! box_is_active || answer n
ends_with 0 "$started"
await 'every process to end' nothing_runs

# --- Vardin: errors in the data keep the user in Vardin; the zones are a list of their own.
rm -f ./*.ZOK ./*.ZO ./*.KZO
school F0MAT F1 R0S1 R1 'K05A                     S1' K1 L0ANA L1 \
    'U01    1' 'U1   5A   ZZZ  MAT       S1'
start ZORVARP
# The load names the teacher that does not exist, and the file keeps the lesson as it is.
answer Return
await_title 'Vardin.*SELEC'
keys Return alt+f k h
answer alt+n
answer alt+n
await_box
keys Return
await_title 'Vardin.*SELEC'
for pid in $(programs); do
    [[ $(cat "/proc/$pid/comm") != ZorK2 ]] || fail 'main menu II started with an error in the data'
done

keys alt+e i
await_popup
keys z
await_title 'Zonas'
keys Escape
await_popup
keys Escape
await_title 'Vardin.*SELEC'
keys Escape
await_popup
keys s
answer alt+s
ends_with 0 "$started"
await 'every process to end' nothing_runs

# --- A new school: its first print, by the guide.
rm -f ./*.ZOK ./*.ZO ./*.KZO
start ZORKDRP
answer s
await_title 'Semana Lectiva'
# A break goes between two periods: Right from the first reaches it.
keys F9 Right asterisk Escape Escape
await_title 'Menu Principal I '

keys alt+e i
await_popup
keys t
await_title 'Turmas'
types 5A
keys Return Escape
await_popup
keys p
await_title 'Professores'
types ANA
keys Return Escape
await_popup
keys d
await_title 'Disciplinas'
types MAT
keys Return Escape
await_popup
keys a
await_title 'Aulas'
keys Tab Tab Tab
types 5A
keys Tab
types ANA
keys Tab
types MAT
keys Return Escape
await_popup
keys Escape
await_title 'Menu Principal I '

keys alt+i f f
await_title 'Defini.*formatos'
keys Escape
await_title 'Menu Principal I '
await 'the print formats' file_holds DRUCK.KZO 'DRU 9'

keys alt+m p
answer alt+n
answer alt+n
await_title 'Impress.*de hor'
keys F8
types horario.txt
keys F8
await 'the printed timetable' file_holds horario.txt 'Turma         5A'
await_title 'Impress.*de hor'

# In main menu II the end that saves asks nothing, so no letter of the file menu reaches it.
keys alt+f f
await 'main menu II to take the letter' quiet
kill -0 "$started" || fail 'a letter of the file menu ended main menu II'
keys Escape alt+f Up Return
ends_with 0 "$started"
await 'every process to end' nothing_runs
[[ $(record_of ZODAT.ZOK C1) == 'C11 6 0 0 1 '* && $(record_of ZODAT.ZOK C2) == 'C21 6 0 0 0 '* ]] ||
    fail "the break typed after Monday's first period is not the only one: $(record_of ZODAT.ZOK C1)"

# --- A class taught in two groups at once: the validation warns, and main menu II opens all the same.
rm -f ./*.ZOK ./*.ZO ./*.KZO
school F0MAT F1 F0EF F1 L0ANA L1 L0RUI L1 K07C K1 'U01    2' 'U1   7C   ANA  MAT' \
    'U1   7C   RUI  EF'
start ZORKDRP
await_title 'Menu Principal I '
keys Return alt+m h
answer alt+n
# Erros : 0 , Avisos : 1
answer Return
await_title 'Visualiza'
keys alt+f Up Return
ends_with 0 "$started"
await 'every process to end' nothing_runs
