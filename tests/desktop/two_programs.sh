#!/usr/bin/env bash
# Two programs on one data folder: the second is told that the folder is held and may only look;
# a save over a file that changed on the disk is asked first; a killed holder blocks nobody.
source "$(dirname "$0")/desktop.sh"

school 'F0FIS  FISICA'
start ZORKDRP
kadro=$started
await_title 'Menu Principal I'

# Vardin, started beside it, is told and may go.
start ZORVARP
answer alt+n
ends_with 0 "$started"
cp ZODAT.ZOK before.ZOK

# Or it may look, and writes nothing.
start ZORVARP
answer alt+s
await_title 'Vardin.*SELEC'
keys alt+f g
answer Return
keys alt+f f
answer Return
ends_with 0 "$started"
cmp -s ZODAT.ZOK before.ZOK || fail 'the program that only looked wrote the data file'
[[ ! -e STATUSM.ZO ]] || fail 'the program that only looked wrote its status file'

# Another program writes the file while main menu I has it open: its save asks first.
sed -i 's/FISICA /FISICO /' ZODAT.ZOK
keys alt+f g
answer alt+n
file_holds ZODAT.ZOK 'F0FIS  FISICO' || fail 'the other program'"'"'s save was written over'
keys alt+f g
answer alt+s
await 'the save said yes to' file_holds ZODAT.ZOK 'F0FIS  FISICA'

# A holder that was killed leaves the folder free.
kill -9 $(programs)
await 'every process to end' nothing_runs
start ZORVARP
await_title 'Vardin.*SELEC'
keys alt+f s
answer alt+s
ends_with 0 "$started"

# A control program that is killed leaves its module at work: it keeps what is typed and the folder
# while it runs, and at its end starts nothing and leaves the folder free.
start ZORKDRP
kadro=$started
await_title 'Menu Principal I'
keys alt+e d
await_title 'Dados do Estabelecimento'
types KILL01
keys Return Escape
await_title 'Menu Principal I'
kill "$kadro"
ends_with 143 "$kadro"
keys alt+f g
await 'the save of what was typed' file_holds ZODAT.ZOK 'DCKIL'
start ZORVARP
answer alt+n
ends_with 0 "$started"
keys alt+f s
answer alt+s
await 'main menu I to end, with nothing after it' nothing_runs
start ZORVARP
await_title 'Vardin.*SELEC'
keys alt+f s
answer alt+s
ends_with 0 "$started"
