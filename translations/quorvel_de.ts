<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLineText</name>
    <message>
        <source>, %1 still to restore</source>
        <translation>, %1 noch wiederherzustellen</translation>
    </message>
    <message>
        <source>run %1 partly undone: %2</source>
        <translation>Lauf %1 teilweise rückgängig gemacht: %2</translation>
    </message>
    <message>
        <source>%1  damaged: %2</source>
        <translation>%1  beschädigt: %2</translation>
    </message>
    <message>
        <source>partly undone (%1 left)</source>
        <translation>teilweise rückgängig gemacht (%1 belassen)</translation>
    </message>
    <message>
        <source>%1 files still to restore</source>
        <translation>%1 Dateien noch wiederherzustellen</translation>
    </message>
    <message>
        <source>Usage: quorvel replace [options]</source>
        <translation>Aufruf: quorvel replace [Optionen]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>&apos;%1 --help&apos; liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>A folder whose files are checked (repeatable).</source>
        <translation>Ein Ordner, dessen Dateien geprüft werden (wiederholbar).</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>A file to check, whatever its extension (repeatable).</source>
        <translation>Eine zu prüfende Datei, gleich welcher Endung (wiederholbar).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Extension masks separated by &quot;,&quot; or &quot;;&quot;.</source>
        <translation>Endungsmasken, getrennt durch &quot;,&quot; oder &quot;;&quot;.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>The text to find (required).</source>
        <translation>Der zu suchende Text (Pflicht).</translation>
    </message>
    <message>
        <source>The text to put in its place (required, may be empty).</source>
        <translation>Der Text, der an seine Stelle tritt (Pflicht, darf leer sein).</translation>
    </message>
    <message>
        <source>Match letter case exactly.</source>
        <translation>Groß-/Kleinschreibung genau beachten.</translation>
    </message>
    <message>
        <source>List the files that would change; write nothing.</source>
        <translation>Die Dateien auflisten, die sich ändern würden; nichts schreiben.</translation>
    </message>
    <message>
        <source>Show the changes as a unified diff of the text before and after; write nothing.</source>
        <translation>Die Änderungen als vereinheitlichten Diff des Textes vorher und nachher zeigen; nichts schreiben.</translation>
    </message>
    <message>
        <source>How long to wait for a file that another program holds (locked, or open for writing) before leaving it unchanged.</source>
        <translation>Wie lange auf eine Datei gewartet wird, die ein anderes Programm hält (gesperrt oder zum Schreiben geöffnet), bevor sie unverändert bleibt.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <source>Replaces a text in the listed files and in the files of the listed folders whose extension matches the mask; changed files are written as UTF-8 with a byte-order mark and CR LF line breaks.</source>
        <translation>Ersetzt einen Text in den aufgeführten Dateien und in den Dateien der aufgeführten Ordner, deren Endung auf die Maske passt; geänderte Dateien werden als UTF-8 mit Byte-Order-Mark und CR-LF-Zeilenumbrüchen geschrieben.</translation>
    </message>
    <message>
        <source>%1/%2 files, %3 %</source>
        <translation>%1/%2 Dateien, %3 %</translation>
    </message>
    <message>
        <source>file &quot;%1&quot; %2</source>
        <translation>Datei &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>folder &quot;%1&quot; %2</source>
        <translation>Ordner &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>folder &quot;%1&quot; %2; the folder scan stops there</source>
        <translation>Ordner &quot;%1&quot; %2; die Ordnersuche endet dort</translation>
    </message>
    <message>
        <source>folder &quot;%1&quot; not scanned</source>
        <translation>Ordner &quot;%1&quot; nicht durchsucht</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>warning: mask item &quot;%1&quot; contains a space and matches only extensions with that space</source>
        <translation>Warnung: Maskeneintrag &quot;%1&quot; enthält ein Leerzeichen und passt nur auf Endungen mit diesem Leerzeichen</translation>
    </message>
    <message>
        <source>--%1 is required</source>
        <translation>--%1 muss angegeben werden</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>--%1 is not valid UTF-8 text</source>
        <translation>--%1 ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>--find is empty</source>
        <translation>--find ist leer</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds (0 to 86400)</source>
        <translation>--wait erwartet eine Anzahl Sekunden (0 bis 86400)</translation>
    </message>
    <message>
        <source>waiting for &quot;%1&quot;: another program holds it (open for writing, or locked); giving up after %2 s (see --wait)</source>
        <translation>warte auf &quot;%1&quot;: Ein anderes Programm hält die Datei (zum Schreiben geöffnet oder gesperrt); Abbruch nach %2 s (siehe --wait)</translation>
    </message>
    <message>
        <source>%1 files checked, %2 would change, %3 replacements</source>
        <translation>%1 Dateien geprüft, %2 würden sich ändern, %3 Ersetzungen</translation>
    </message>
    <message>
        <source>%1 files checked, %2 changed, %3 replacements</source>
        <translation>%1 Dateien geprüft, %2 geändert, %3 Ersetzungen</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 übersprungen</translation>
    </message>
    <message>
        <source>Interrupted after %1</source>
        <translation>Unterbrochen nach: %1</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht in die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Check the files named in FILE, one per line (&quot;-&quot;: standard input), whatever their extension, as another tool lists them (rg -l, find, git ls-files).</source>
        <translation>Die in DATEI genannten Dateien prüfen, eine je Zeile (&quot;-&quot;: Standardeingabe), gleich welcher Endung, so wie ein anderes Werkzeug sie auflistet (rg -l, find, git ls-files).</translation>
    </message>
    <message>
        <source>The names in --files-from end with NUL, not a line break (rg -l -0, find -print0, git ls-files -z).</source>
        <translation>Die Namen in --files-from enden mit NUL statt mit einem Zeilenumbruch (rg -l -0, find -print0, git ls-files -z).</translation>
    </message>
    <message>
        <source>Write a changed file in its own encoding, with its own line breaks, changing only the replaced text (for scripts, source and other files read on Linux). With =utf8-fallback, a Windows-1252 file that cannot hold the replacement becomes UTF-8; without, it stops the run.</source>
        <translation>Eine geänderte Datei in ihrer eigenen Kodierung und mit ihren eigenen Zeilenumbrüchen schreiben, sodass sich nur der ersetzte Text ändert (für Skripte, Quelltext und andere unter Linux gelesene Dateien). Mit =utf8-fallback wird eine Windows-1252-Datei, die den Ersatz nicht fassen kann, zu UTF-8; ohne hält sie den Durchlauf an.</translation>
    </message>
    <message>
        <source>cannot open the file list &quot;%1&quot;: %2</source>
        <translation>die Dateiliste &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read the file list &quot;%1&quot;: %2</source>
        <translation>die Dateiliste &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>--keep-format takes no value or utf8-fallback</source>
        <translation>--keep-format erwartet keinen Wert oder utf8-fallback</translation>
    </message>
    <message>
        <source>-0 goes with --files-from</source>
        <translation>-0 gehört zu --files-from</translation>
    </message>
    <message>
        <source>Usage: quorvel apply [options] PLAN</source>
        <translation>Aufruf: quorvel apply [Optionen] PLAN</translation>
    </message>
    <message>
        <source>
Exit status:
  0    every listed path was searched and every change written
  1    stopped by an error, which is shown (the files before it are written)
  2    the arguments are wrong, or the plan to apply
  3    finished, but some paths were skipped (missing, unreadable, not listable, too deep,
       held by another program, reached through another user&apos;s link, binary, changed
       since they were previewed); each is named on standard error
  130  stopped by Ctrl+C (SIGINT); 143 by SIGTERM
</source>
        <translation>
Rückgabewert:
  0    jeder aufgeführte Pfad wurde durchsucht und jede Änderung geschrieben
  1    durch einen Fehler angehalten, der angezeigt wird (die Dateien davor sind geschrieben)
  2    die Argumente sind falsch, oder der anzuwendende Plan
  3    fertig, aber einige Pfade wurden übersprungen (fehlend, nicht lesbar, nicht auflistbar,
       zu tief, von einem anderen Programm gehalten, über den Link eines anderen Benutzers
       erreicht, binär, seit der Vorschau geändert); jeder wird in der Standardfehlerausgabe
       genannt
  130  mit Strg+C angehalten (SIGINT); 143 mit SIGTERM
</translation>
    </message>
    <message>
        <source>
File systems:
  Where a file system lacks what a promise uses, the run does without it, for the whole
  file system and without changing the exit status. Through FUSE (FAT and exFAT drives,
  phones, sshfs) and on NFS a file is put in place by a plain rename after the last check,
  and a program that writes to it from another machine is not seen. FAT keeps file times
  to 2 seconds and exFAT through FUSE to 1: an edit that keeps a file&apos;s size within that
  time of the run reading it is not seen. The README lists every such case.
</source>
        <translation>
Dateisysteme:
  Wo einem Dateisystem fehlt, worauf ein Versprechen baut, kommt der Lauf ohne es aus, für das
  ganze Dateisystem und ohne den Rückgabewert zu ändern. Über FUSE (FAT- und exFAT-Laufwerke,
  Telefone, sshfs) und auf NFS kommt eine Datei nach der letzten Prüfung durch ein einfaches
  Umbenennen an ihren Platz, und ein Programm, das von einem anderen Rechner aus in sie schreibt,
  wird nicht gesehen. FAT hält Dateizeiten auf 2 Sekunden genau, exFAT über FUSE auf 1: eine
  Änderung, die die Größe einer Datei beibehält und in dieser Zeit nach dem Lesen durch den Lauf
  geschieht, wird nicht gesehen. Die README nennt jeden solchen Fall.
</translation>
    </message>
    <message>
        <source>Write nothing, show what --dry-run shows (with --diff, the diff), and write the plan of what would change to PLAN (&quot;-&quot;: standard output), for quorvel apply.</source>
        <translation>Nichts schreiben, zeigen, was --dry-run zeigt (mit --diff den Diff), und den Plan dessen, was sich ändern würde, nach PLAN schreiben (&quot;-&quot;: Standardausgabe), für quorvel apply.</translation>
    </message>
    <message>
        <source>PLAN</source>
        <translation>PLAN</translation>
    </message>
    <message>
        <source>Writes what the plan of a preview (made by quorvel replace) says, and nothing else: a file that changed since it was previewed is left as it is and named.</source>
        <translation>Schreibt, was der Plan einer Vorschau (von quorvel replace erstellt) sagt, und nichts sonst: Eine Datei, die sich seit ihrer Vorschau geändert hat, bleibt, wie sie ist, und wird genannt.</translation>
    </message>
    <message>
        <source>The plan to apply (&quot;-&quot;: standard input).</source>
        <translation>Der anzuwendende Plan (&quot;-&quot;: Standardeingabe).</translation>
    </message>
    <message>
        <source>the plan to apply is missing</source>
        <translation>der anzuwendende Plan fehlt</translation>
    </message>
    <message>
        <source>cannot open the plan &quot;%1&quot;: %2</source>
        <translation>der Plan &quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read the plan &quot;%1&quot;: %2</source>
        <translation>der Plan &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the plan &quot;%1&quot; is not usable: %2</source>
        <translation>der Plan &quot;%1&quot; ist nicht brauchbar: %2</translation>
    </message>
    <message>
        <source>cannot write the plan &quot;%1&quot;: %2</source>
        <translation>der Plan &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Do not wait until written files and the undo journal are on disk (for scratch trees: faster, but a power cut soon after may leave them old or empty).</source>
        <translation>Nicht warten, bis geschriebene Dateien und das Rückgängig-Journal auf dem Datenträger sind (für Wegwerf-Ordnerbäume: schneller, aber ein Stromausfall kurz danach kann sie alt oder leer zurücklassen).</translation>
    </message>
    <message>
        <source>Keep no copy of the replaced files, so that the run cannot be undone (see quorvel undo).</source>
        <translation>Keine Kopie der ersetzten Dateien aufbewahren; der Lauf lässt sich dann nicht rückgängig machen (siehe quorvel undo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing or not text</source>
        <translation>&quot;%1&quot; fehlt oder ist kein Text</translation>
    </message>
    <message>
        <source>&quot;find&quot; is empty</source>
        <translation>&quot;find&quot; ist leer</translation>
    </message>
    <message>
        <source>&quot;case_sensitive&quot; is missing or not true or false</source>
        <translation>&quot;case_sensitive&quot; fehlt oder ist weder true noch false</translation>
    </message>
    <message>
        <source>&quot;form&quot; is not one of &quot;rewritten&quot;, &quot;keep-format&quot; and &quot;keep-format=utf8-fallback&quot;</source>
        <translation>&quot;form&quot; ist keines von &quot;rewritten&quot;, &quot;keep-format&quot; und &quot;keep-format=utf8-fallback&quot;</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;path&quot; is missing or not text</source>
        <translation>&quot;path&quot; fehlt oder ist kein Text</translation>
    </message>
    <message>
        <source>&quot;path&quot; is not absolute</source>
        <translation>&quot;path&quot; ist nicht absolut</translation>
    </message>
    <message>
        <source>&quot;sha256&quot; is not 64 hexadecimal digits</source>
        <translation>&quot;sha256&quot; besteht nicht aus 64 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>&quot;occurrences&quot; is not a whole number above 0</source>
        <translation>&quot;occurrences&quot; ist keine ganze Zahl über 0</translation>
    </message>
    <message>
        <source>&quot;left_out&quot; is missing or not a list</source>
        <translation>&quot;left_out&quot; fehlt oder ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;left_out&quot; holds something other than an ordinal (a whole number from 0)</source>
        <translation>&quot;left_out&quot; enthält etwas anderes als eine Ordnungszahl (eine ganze Zahl ab 0)</translation>
    </message>
    <message>
        <source>&quot;left_out&quot; is not in ascending order</source>
        <translation>&quot;left_out&quot; ist nicht aufsteigend geordnet</translation>
    </message>
    <message>
        <source>&quot;left_out&quot; holds %1, but the occurrences are numbered 0 to %2</source>
        <translation>&quot;left_out&quot; enthält %1, aber die Vorkommen sind von 0 bis %2 nummeriert</translation>
    </message>
    <message>
        <source>it is not JSON (%1, at character %2)</source>
        <translation>er ist kein JSON (%1, bei Zeichen %2)</translation>
    </message>
    <message>
        <source>it has no &quot;quorvel_plan&quot; version, so it is no plan</source>
        <translation>er hat keine &quot;quorvel_plan&quot;-Version, ist also kein Plan</translation>
    </message>
    <message>
        <source>&quot;files&quot; is missing or not a list</source>
        <translation>&quot;files&quot; fehlt oder ist keine Liste</translation>
    </message>
    <message>
        <source>&quot;path&quot; is the path of files[%1] too</source>
        <translation>&quot;path&quot; ist auch der Pfad von files[%1]</translation>
    </message>
    <message>
        <source>Takes back a run of quorvel replace: each file it changed gets its content from before the run, if it still holds what the run wrote. RUN is an id that quorvel history shows; without it, the newest run not undone yet.</source>
        <translation>Nimmt einen Lauf von quorvel replace zurück: Jede Datei, die er geändert hat, erhält ihren Inhalt von vor dem Lauf zurück, wenn sie noch enthält, was der Lauf geschrieben hat. RUN ist eine Kennung, die quorvel history zeigt; ohne sie der neueste noch nicht zurückgenommene Lauf.</translation>
    </message>
    <message>
        <source>The run to undo.</source>
        <translation>Der Lauf, der zurückgenommen wird.</translation>
    </message>
    <message>
        <source>[RUN]</source>
        <translation>[RUN]</translation>
    </message>
    <message>
        <source>Restore the files changed since the run too (they are named first).</source>
        <translation>Auch die seit dem Lauf geänderten Dateien wiederherstellen (sie werden zuerst genannt).</translation>
    </message>
    <message>
        <source>no run to undo</source>
        <translation>kein Lauf zum Zurücknehmen</translation>
    </message>
    <message>
        <source>no run &apos;%1&apos; in the journal (see quorvel history)</source>
        <translation>kein Lauf &apos;%1&apos; im Journal (siehe quorvel history)</translation>
    </message>
    <message>
        <source>run %1 was undone already</source>
        <translation>Lauf %1 wurde bereits zurückgenommen</translation>
    </message>
    <message>
        <source>file &quot;%1&quot; changed since the run; restored anyway</source>
        <translation>Datei &quot;%1&quot; seit dem Lauf geändert; trotzdem wiederhergestellt</translation>
    </message>
    <message>
        <source>warning: file &quot;%1&quot; changed since the run; left as it is (--force restores it)</source>
        <translation>Warnung: Datei &quot;%1&quot; seit dem Lauf geändert; bleibt, wie sie ist (--force stellt sie wieder her)</translation>
    </message>
    <message>
        <source>warning: file &quot;%1&quot; is gone since the run; not made again</source>
        <translation>Warnung: Datei &quot;%1&quot; ist seit dem Lauf verschwunden; wird nicht neu angelegt</translation>
    </message>
    <message>
        <source>%1 files restored, %2 as before already</source>
        <translation>%1 Dateien wiederhergestellt, %2 bereits wie zuvor</translation>
    </message>
    <message>
        <source>, %1 left as they are</source>
        <translation>, %1 unverändert gelassen</translation>
    </message>
    <message>
        <source>run %1 undone: %2</source>
        <translation>Lauf %1 zurückgenommen: %2</translation>
    </message>
    <message>
        <source>run %1 not undone: %2</source>
        <translation>Lauf %1 nicht zurückgenommen: %2</translation>
    </message>
    <message>
        <source>Lists the runs of quorvel replace kept in the undo journal, oldest first: id, time, files changed, occurrences replaced, the texts, and whether the run was undone or cut off.</source>
        <translation>Listet die Läufe von quorvel replace im Rückgängig-Journal auf, die ältesten zuerst: Kennung, Zeit, geänderte Dateien, ersetzte Fundstellen, die Texte und ob der Lauf zurückgenommen oder abgebrochen wurde.</translation>
    </message>
    <message>
        <source>%1  %2  %3 files  %4 occurrences  %5 -&gt; %6</source>
        <translation>%1  %2  %3 Dateien  %4 Fundstellen  %5 -&gt; %6</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>zurückgenommen</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>--preview &quot;%1&quot; is one of the files to check</source>
        <translation>--preview &quot;%1&quot; ist eine der zu prüfenden Dateien</translation>
    </message>
    <message>
        <source>files[%1]: %2</source>
        <translation>files[%1]: %2</translation>
    </message>
    <message>
        <source>Do not wait until restored files are on disk (faster, but a power cut soon after may leave them as the run wrote them, or empty).</source>
        <translation>Nicht warten, bis wiederhergestellte Dateien auf der Platte sind (schneller, aber ein Stromausfall kurz danach kann sie so lassen, wie der Lauf sie schrieb, oder leer).</translation>
    </message>
    <message>
        <source>warning: file &quot;%1&quot; %2; not restored</source>
        <translation>Warnung: Datei &quot;%1&quot; %2; nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Interrupted: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>the undo journal cannot be kept in &quot;%1&quot;: %2. Set XDG_STATE_HOME to a folder you can write to, or give --no-journal to run without undo.</source>
        <translation>das Rückgängig-Journal kann nicht in &quot;%1&quot; geführt werden: %2. Setzen Sie XDG_STATE_HOME auf einen beschreibbaren Ordner, oder geben Sie --no-journal an, um ohne Rückgängig zu laufen.</translation>
    </message>
    <message>
        <source>
Exit status:
  0    every file of the run restored, or found as before already
  1    a file could not be restored (its journal entry unreadable, a call failed), each
       named; the run stays open for a later undo. Also: no run to undo, or undone already
  2    the arguments are wrong, or no such run is in the journal
  3    files changed or gone since the run, or held by another program, were left as they
       are; each is named (a run left so only by changes since is partly undone)
  130  stopped by Ctrl+C (SIGINT); 143 by SIGTERM
</source>
        <translation>
Rückgabewert:
  0    jede Datei des Laufs wiederhergestellt oder schon wie zuvor vorgefunden
  1    eine Datei konnte nicht wiederhergestellt werden (ihr Journaleintrag unlesbar, ein
       Aufruf fehlgeschlagen), jede genannt; der Lauf bleibt für ein späteres Rückgängig
       offen. Auch: kein Lauf rückgängig zu machen, oder schon rückgängig gemacht
  2    die Argumente sind falsch, oder kein solcher Lauf steht im Journal
  3    Dateien, die seit dem Lauf geändert wurden, verschwunden sind oder von einem anderen
       Programm gehalten werden, blieben, wie sie sind; jede wird genannt (ein Lauf, der nur
       wegen Änderungen seitdem so blieb, ist teilweise rückgängig gemacht)
  130  durch Strg+C (SIGINT) beendet; 143 durch SIGTERM
</translation>
    </message>
    <message>
        <source>Replace whole words only: an occurrence counts where neither the character before it nor the one after it is a letter, a digit, &quot;_&quot; or a combining mark.</source>
        <translation>Nur ganze Wörter ersetzen: ein Vorkommen zählt, wo weder das Zeichen davor noch das danach ein Buchstabe, eine Ziffer, &quot;_&quot; oder ein kombinierendes Zeichen ist.</translation>
    </message>
    <message>
        <source>Write the replacement in the letter case of each occurrence: all lower, all upper, or the first letter upper (colour -&gt; color makes Colour Color and COLOUR COLOR); any other case gets it as typed. With --case-sensitive every occurrence is the text as typed, so the replacement takes its case.</source>
        <translation>Den Ersatz in der Groß-/Kleinschreibung jedes Vorkommens schreiben: alles klein, alles groß oder der erste Buchstabe groß (colour -&gt; color macht Colour zu Color und COLOUR zu COLOR); jede andere Schreibung bekommt ihn wie eingegeben. Mit --case-sensitive ist jedes Vorkommen der Text wie eingegeben, also nimmt der Ersatz dessen Schreibung an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>&quot;%1&quot; ist weder true noch false</translation>
    </message>
    <message>
        <source>--find is a regular expression in Perl&apos;s syntax, matched against each file&apos;s text: ^ and $ at every line&apos;s start and end, . not across a line break unless the pattern starts with (?s). --with may put back what it found: $0 the whole match, $1 to $99 or ${12} a group by number, ${name} a named group; $$ writes a $.</source>
        <translation>--find ist ein regulärer Ausdruck in Perls Syntax, angewandt auf den Text jeder Datei: ^ und $ an Anfang und Ende jeder Zeile, . nicht über einen Zeilenumbruch hinweg, außer das Muster beginnt mit (?s). --with kann das Gefundene zurückschreiben: $0 den ganzen Treffer, $1 bis $99 oder ${12} eine Gruppe nach Nummer, ${name} eine benannte Gruppe; $$ schreibt ein $.</translation>
    </message>
    <message>
        <source>&quot;kind&quot; is not one of &quot;text&quot; and &quot;regex&quot;</source>
        <translation>&quot;kind&quot; ist weder &quot;text&quot; noch &quot;regex&quot;</translation>
    </message>
    <message>
        <source>it is of format version %1; this quorvel reads versions 1 to %2</source>
        <translation>er hat die Formatversion %1; dieses quorvel liest die Versionen 1 bis %2</translation>
    </message>
    <message>
        <source>Add every sub-folder of each --folder first, but for version-control folders (.git, .hg, .svn, .bzr, _darcs, CVS).</source>
        <translation>Zuerst jeden Unterordner jedes --folder hinzufügen, außer Versionsverwaltungsordnern (.git, .hg, .svn, .bzr, _darcs, CVS).</translation>
    </message>
    <message>
        <source>Leave out the files of the folders whose name matches GLOB, a pattern on the whole name (*.min.js; * any text, ? one character, [abc] one of them); a GLOB ending in / names folders, as --exclude-dir. Repeatable, or a list separated by &quot;,&quot; or &quot;;&quot;. Files given by --file or --files-from are always taken.</source>
        <translation>Die Dateien der Ordner auslassen, deren Name auf GLOB passt, ein Muster für den ganzen Namen (*.min.js; * beliebiger Text, ? ein Zeichen, [abc] eines davon); ein GLOB, das auf / endet, benennt Ordner, wie --exclude-dir. Wiederholbar, oder eine Liste, getrennt durch &quot;,&quot; oder &quot;;&quot;. Mit --file oder --files-from angegebene Dateien werden immer genommen.</translation>
    </message>
    <message>
        <source>GLOB</source>
        <translation>GLOB</translation>
    </message>
    <message>
        <source>Do not go into the sub-folders whose name matches GLOB (node_modules, build*) with --recursive. Repeatable, or a list as for --exclude. Folders given by --folder are always searched.</source>
        <translation>Mit --recursive nicht in die Unterordner gehen, deren Name auf GLOB passt (node_modules, build*). Wiederholbar, oder eine Liste wie bei --exclude. Mit --folder angegebene Ordner werden immer durchsucht.</translation>
    </message>
    <message>
        <source>Go into version-control folders with --recursive too.</source>
        <translation>Mit --recursive auch in Versionsverwaltungsordner gehen.</translation>
    </message>
    <message>
        <source>Inside a git work tree, take only the files git lists: tracked ones, and untracked ones no ignore rule matches. A folder given by --folder that git ignores as a whole is searched as given. Needs git.</source>
        <translation>In einem git-Arbeitsverzeichnis nur die Dateien nehmen, die git auflistet: verfolgte und unverfolgte, auf die keine Ignorierregel passt. Ein mit --folder angegebener Ordner, den git als Ganzes ignoriert, wird wie angegeben durchsucht. Braucht git.</translation>
    </message>
    <message>
        <source>Leave out the files of the folders that are larger than SIZE (bytes, or with K, M, G: 500K, 10M, 1G); the summary says how many.</source>
        <translation>Die Dateien der Ordner auslassen, die größer als GRÖSSE sind (Bytes, oder mit K, M, G: 500K, 10M, 1G); die Zusammenfassung nennt, wie viele.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>the glob &quot;%1&quot; cannot be used: a glob matches a file&apos;s or a folder&apos;s name, never a path with &quot;/&quot;</source>
        <translation>das Muster &quot;%1&quot; ist nicht verwendbar: ein Muster passt auf den Namen einer Datei oder eines Ordners, nie auf einen Pfad mit &quot;/&quot;</translation>
    </message>
    <message>
        <source>--max-filesize takes a size such as 500K, 10M or 1G</source>
        <translation>--max-filesize erwartet eine Größe wie 500K, 10M oder 1G</translation>
    </message>
    <message>
        <source>--gitignore asks git which files it ignores, and git is not installed</source>
        <translation>--gitignore fragt git, welche Dateien es ignoriert, und git ist nicht installiert</translation>
    </message>
    <message>
        <source>, %1 larger than %2 left out</source>
        <translation>, %1 größer als %2 ausgelassen</translation>
    </message>
    <message>
        <source>, %1 that git ignores left out</source>
        <translation>, %1 von git ignoriert ausgelassen</translation>
    </message>
    <message>
        <source>&quot;selection&quot; is not an object</source>
        <translation>&quot;selection&quot; ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;selection&quot;: &quot;%1&quot; is missing or not a list of texts</source>
        <translation>&quot;selection&quot;: &quot;%1&quot; fehlt oder ist keine Liste von Texten</translation>
    </message>
    <message>
        <source>&quot;selection&quot;: &quot;%1&quot; is missing or not true or false</source>
        <translation>&quot;selection&quot;: &quot;%1&quot; fehlt oder ist nicht true oder false</translation>
    </message>
    <message>
        <source>&quot;selection&quot;: &quot;max_filesize&quot; is not a whole number from -1</source>
        <translation>&quot;selection&quot;: &quot;max_filesize&quot; ist keine ganze Zahl ab -1</translation>
    </message>
    <message>
        <source>Print path:N for each file with an occurrence: N counts occurrences, as quorvel replace counts them, not matching lines as grep -c does.</source>
        <translation>Für jede Datei mit einem Vorkommen Pfad:N ausgeben: N zählt Vorkommen, wie quorvel replace sie zählt, nicht passende Zeilen wie grep -c.</translation>
    </message>
    <message>
        <source>Print only the path of each file with an occurrence.</source>
        <translation>Nur den Pfad jeder Datei mit einem Vorkommen ausgeben.</translation>
    </message>
    <message>
        <source>End each path printed with NUL, as find -print0 does (-0 is --files-from&apos;s).</source>
        <translation>Jeden ausgegebenen Pfad mit NUL beenden, wie find -print0 (-0 gehört zu --files-from).</translation>
    </message>
    <message>
        <source>Print one JSON object a line for each occurrence: path, line, column, offset (of its first byte in the file), text (the line), match (the whole occurrence) and encoding.</source>
        <translation>Für jedes Vorkommen ein JSON-Objekt je Zeile ausgeben: path, line, column, offset (seines ersten Bytes in der Datei), text (die Zeile), match (das ganze Vorkommen) und encoding.</translation>
    </message>
    <message>
        <source>Colour the output: auto (on a terminal, unless NO_COLOR is set), always or never.</source>
        <translation>Die Ausgabe einfärben: auto (auf einem Terminal, außer NO_COLOR ist gesetzt), always oder never.</translation>
    </message>
    <message>
        <source>WHEN</source>
        <translation>WANN</translation>
    </message>
    <message>
        <source>
Exit status:
  0    something was found
  1    nothing was found
  2    the arguments are wrong, or a path could not be searched (each is named on standard
       error); binary files with an occurrence are skipped and counted, not errors
  130  stopped by Ctrl+C (SIGINT); 143 by SIGTERM
</source>
        <translation>
Exit-Status:
  0    etwas wurde gefunden
  1    nichts wurde gefunden
  2    die Argumente sind falsch, oder ein Pfad konnte nicht durchsucht werden (jeder wird auf
       der Standardfehlerausgabe genannt); Binärdateien mit einem Vorkommen werden übersprungen
       und gezählt, nicht als Fehler
  130  durch Strg+C (SIGINT) angehalten; 143 durch SIGTERM
</translation>
    </message>
    <message>
        <source>Finds a text in the listed files and in the files of the listed folders whose extension matches the mask, and prints each line where it occurs; writes nothing.</source>
        <translation>Sucht einen Text in den aufgelisteten Dateien und in den Dateien der aufgelisteten Ordner, deren Endung zur Maske passt, und gibt jede Zeile aus, in der er vorkommt; schreibt nichts.</translation>
    </message>
    <message>
        <source>Usage: quorvel search [options]</source>
        <translation>Aufruf: quorvel search [Optionen]</translation>
    </message>
    <message>
        <source>--color takes auto, always or never</source>
        <translation>--color erwartet auto, always oder never</translation>
    </message>
    <message>
        <source>--count, --files-with-matches and --json go one at a time</source>
        <translation>--count, --files-with-matches und --json gehen nur einzeln</translation>
    </message>
    <message>
        <source>Usage: quorvel [FOLDER|FILE...]   open the window, the folders and files in its lists
       quorvel replace [options]   replace without a window (see quorvel replace --help)
       quorvel search [options]    find without replacing (see quorvel search --help)
       quorvel apply PLAN          write what a preview&apos;s plan says (see quorvel apply --help)
       quorvel undo [RUN]          take back the last run, or RUN (see quorvel undo --help)
       quorvel history             list the runs that can be undone
       quorvel --version           show the version
</source>
        <translation>Aufruf: quorvel [ORDNER|DATEI...]   das Fenster öffnen, die Ordner und Dateien in seinen Listen
        quorvel replace [Optionen]   ohne Fenster ersetzen (siehe quorvel replace --help)
        quorvel search [Optionen]    suchen, ohne zu ersetzen (siehe quorvel search --help)
        quorvel apply PLAN           schreiben, was der Plan einer Vorschau sagt (siehe quorvel apply --help)
        quorvel undo [RUN]           den letzten Lauf oder RUN zurücknehmen (siehe quorvel undo --help)
        quorvel history              die Läufe auflisten, die sich zurücknehmen lassen
        quorvel --version            die Version anzeigen
</translation>
    </message>
    <message>
        <source>binary files with an occurrence skipped: %1</source>
        <translation>übersprungene Binärdateien mit einem Vorkommen: %1</translation>
    </message>
    <message>
        <source>--find is a regular expression in Perl&apos;s syntax, matched against each file&apos;s text with its own line breaks: ^ and $ at every line&apos;s start and end, . not across a line break unless the pattern starts with (?s).</source>
        <translation>--find ist ein regulärer Ausdruck in Perls Syntax, der auf den Text jeder Datei mit ihren eigenen Zeilenumbrüchen angewendet wird: ^ und $ an jedem Zeilenanfang und -ende, . nicht über einen Zeilenumbruch hinweg, außer das Muster beginnt mit (?s).</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>Its file system cannot be flushed to disk: %1</source>
        <translation>Sein Dateisystem lässt sich nicht auf den Datenträger schreiben: %1</translation>
    </message>
</context>
<context>
    <name>JobText</name>
    <message>
        <source>Its entry in the undo journal is damaged, so its file cannot be restored</source>
        <translation>Ihr Eintrag im Rückgängig-Journal ist beschädigt, daher kann ihre Datei nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Its record of the run is damaged</source>
        <translation>Seine Aufzeichnung des Laufs ist beschädigt</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot decode file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot replace file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Cannot open folder &quot;%1&quot;.</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>Datei: %1
Grund: %2</translation>
    </message>
    <message>
        <source>It is not valid UTF-8 after its UTF-8 byte-order mark</source>
        <translation>Nach ihrem UTF-8-Byte-Order-Mark ist sie kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>It is UTF-16 with an odd number of bytes</source>
        <translation>Sie ist UTF-16 mit einer ungeraden Anzahl von Bytes</translation>
    </message>
    <message>
        <source>It is UTF-16 with an unpaired surrogate</source>
        <translation>Sie ist UTF-16 mit einem unpaarigen Surrogat</translation>
    </message>
    <message>
        <source>was left by a run that was cut off: it holds the old or the new content of a file beside it; keep the one you want, delete the other</source>
        <translation>stammt von einem abgebrochenen Durchlauf: Sie enthält den alten oder den neuen Inhalt einer Datei daneben; behalten Sie die gewünschte und löschen Sie die andere</translation>
    </message>
    <message>
        <source>cannot be listed: %1; its sub-folders are not searched</source>
        <translation>kann nicht aufgelistet werden: %1; seine Unterordner werden nicht durchsucht</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot be reached: %1</source>
        <translation>ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>cannot be listed: %1</source>
        <translation>kann nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>It kept changing while it was being replaced</source>
        <translation>Sie hat sich beim Ersetzen immer wieder geändert</translation>
    </message>
    <message>
        <source>was gone when its turn came</source>
        <translation>war nicht mehr da, als sie an der Reihe war</translation>
    </message>
    <message>
        <source>is held by another program (open for writing, or locked)</source>
        <translation>wird von einem anderen Programm gehalten (zum Schreiben geöffnet oder gesperrt)</translation>
    </message>
    <message>
        <source>is reached through a link whose owner is neither you nor the file&apos;s owner</source>
        <translation>wird über einen Link erreicht, dessen Eigentümer weder Sie noch der Eigentümer der Datei sind</translation>
    </message>
    <message>
        <source>Cannot keep the encoding of file &quot;%1&quot;.</source>
        <translation>Die Kodierung der Datei &quot;%1&quot; kann nicht beibehalten werden.</translation>
    </message>
    <message>
        <source>UTF-8 with a byte-order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (Little-Endian)</translation>
    </message>
    <message>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (Big-Endian)</translation>
    </message>
    <message>
        <source>gains a UTF-8 byte-order mark</source>
        <translation>erhält ein UTF-8-Byte-Order-Mark</translation>
    </message>
    <message>
        <source>%1 becomes %2</source>
        <translation>%1 wird zu %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>its %1 line breaks become %2</source>
        <translation>ihre Zeilenumbrüche %1 werden zu %2</translation>
    </message>
    <message>
        <source>a line break is added at its end</source>
        <translation>an ihrem Ende kommt ein Zeilenumbruch hinzu</translation>
    </message>
    <message>
        <source>Its code page has no byte for a character of the replacement text; allowing UTF-8 for such files lets it be written</source>
        <translation>Ihre Codepage hat kein Byte für ein Zeichen des Ersatztextes; wird UTF-8 für solche Dateien erlaubt, kann sie geschrieben werden</translation>
    </message>
    <message>
        <source>is not text (it holds NUL bytes and is neither UTF-8 nor UTF-16)</source>
        <translation>ist kein Text (sie enthält NUL-Bytes und ist weder UTF-8 noch UTF-16)</translation>
    </message>
    <message>
        <source>Cannot keep the original of file &quot;%1&quot; for undo.</source>
        <translation>Das Original der Datei &quot;%1&quot; kann nicht für das Zurücknehmen aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Cannot restore file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>%1 (undo journal in %2)</source>
        <translation>%1 (Rückgängig-Journal in %2)</translation>
    </message>
    <message>
        <source>Its copy in the undo journal is damaged</source>
        <translation>Ihre Kopie im Rückgängig-Journal ist beschädigt</translation>
    </message>
    <message>
        <source>changed since it was previewed, so it was not written</source>
        <translation>hat sich seit der Vorschau geändert und wurde daher nicht geschrieben</translation>
    </message>
    <message>
        <source>It was kept in journal format %1, which this version of Quorvel cannot read (it reads format %2)</source>
        <translation>Er wurde im Journalformat %1 aufbewahrt, das diese Version von Quorvel nicht lesen kann (sie liest Format %2)</translation>
    </message>
    <message>
        <source>Its entry in the undo journal is missing, so its file cannot be restored</source>
        <translation>Ihr Eintrag im Rückgängig-Journal fehlt, daher kann ihre Datei nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Cannot search file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht durchsucht werden.</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; ran away on it (%2)</source>
        <translation>Das Muster &quot;%1&quot; ist darin ausgeufert (%2)</translation>
    </message>
    <message>
        <source>The replacement refers to group %1, which the pattern does not have</source>
        <translation>Der Ersatz verweist auf Gruppe %1, die das Muster nicht hat</translation>
    </message>
    <message>
        <source>The replacement refers to group &quot;%1&quot;, which the pattern does not have</source>
        <translation>Der Ersatz verweist auf Gruppe &quot;%1&quot;, die das Muster nicht hat</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; is not valid at character %2: %3</source>
        <translation>Das Muster &quot;%1&quot; ist bei Zeichen %2 ungültig: %3</translation>
    </message>
    <message>
        <source>Cannot tell which files git ignores in folder &quot;%1&quot;.</source>
        <translation>Es lässt sich nicht feststellen, welche Dateien git im Ordner &quot;%1&quot; ignoriert.</translation>
    </message>
    <message>
        <source>%1 %2B</source>
        <translation>%1 %2B</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>git: %1</source>
        <translation>git: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>NoticeText</name>
    <message>
        <source>Stopped by an error; no file changed</source>
        <translation>Durch einen Fehler angehalten; keine Datei geändert</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 changed</source>
        <translation>Durch einen Fehler angehalten; %1 geändert</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Stopped after %1 checked; %2 changed, %3</source>
        <translation>Angehalten: %1 geprüft; %2 geändert, %3</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>Ersetzung</translation>
    </message>
    <message>
        <source>replacements</source>
        <translation>Ersetzungen</translation>
    </message>
    <message>
        <source>No file to check</source>
        <translation>Keine Datei zu prüfen</translation>
    </message>
    <message>
        <source>%1 checked</source>
        <translation>%1 geprüft</translation>
    </message>
    <message>
        <source>The search text is empty (%1)</source>
        <translation>Der Suchtext ist leer (%1)</translation>
    </message>
    <message>
        <source>No file contains %1 (%2)</source>
        <translation>Keine Datei enthält %1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2 changed, %3</source>
        <translation>%1 von %2 geändert, %3</translation>
    </message>
    <message>
        <source>stopped by an error</source>
        <translation>durch einen Fehler angehalten</translation>
    </message>
    <message>
        <source>stopped, %1 changed</source>
        <translation>angehalten, %1 geändert</translation>
    </message>
    <message>
        <source>nothing checked</source>
        <translation>nichts geprüft</translation>
    </message>
    <message>
        <source>%1 of %2 changed</source>
        <translation>%1 von %2 geändert</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Folder not searched: %1 %2</source>
        <translation>Ordner nicht durchsucht: %1 %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>File skipped: %1 %2</source>
        <translation>Datei übersprungen: %1 %2</translation>
    </message>
    <message>
        <source>Folder not found: %1</source>
        <translation>Ordner nicht gefunden: %1</translation>
    </message>
    <message>
        <source>; the folder after it was not searched:</source>
        <translation>; der Ordner danach wurde nicht durchsucht:</translation>
    </message>
    <message>
        <source>; the %1 folders after it were not searched:</source>
        <translation>; die %1 Ordner danach wurden nicht durchsucht:</translation>
    </message>
    <message>
        <source>Folder not searched: %1</source>
        <translation>Ordner nicht durchsucht: %1</translation>
    </message>
    <message>
        <source>no folder %1</source>
        <translation>kein Ordner %1</translation>
    </message>
    <message>
        <source>%1, %2 after it not searched</source>
        <translation>%1, %2 danach nicht durchsucht</translation>
    </message>
    <message>
        <source>no file %1</source>
        <translation>keine Datei %1</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>%1 übersprungen</translation>
    </message>
    <message>
        <source>Mask item &quot;%1&quot; contains a space and matches only extensions with that space</source>
        <translation>Maskeneintrag &quot;%1&quot; enthält ein Leerzeichen und passt nur auf Endungen mit diesem Leerzeichen</translation>
    </message>
    <message>
        <source>Masks: %1 (split at , or ;)</source>
        <translation>Masken: %1 (Trenner , oder ;)</translation>
    </message>
    <message>
        <source>Separate extension masks with &quot;,&quot; or &quot;;&quot;. Folders give only the files whose
extension matches a mask exactly; listed files are always processed.</source>
        <translation>Trennen Sie Endungsmasken mit &quot;,&quot; oder &quot;;&quot;. Aus Ordnern kommen nur die Dateien, deren
Endung genau auf eine Maske passt; aufgeführte Dateien werden immer bearbeitet.</translation>
    </message>
    <message>
        <source>Checking %1 of %2, %3 %…</source>
        <translation>Prüfe %1 von %2, %3 %…</translation>
    </message>
    <message>
        <source>Gathering the files…</source>
        <translation>Dateien werden gesammelt…</translation>
    </message>
    <message>
        <source>Gathering the sub-folders…</source>
        <translation>Unterordner werden gesammelt…</translation>
    </message>
    <message>
        <source>Stopping after this file…</source>
        <translation>Wird nach dieser Datei angehalten…</translation>
    </message>
    <message>
        <source>Waiting for %1: another program is using it…</source>
        <translation>Warte auf %1: Ein anderes Programm verwendet die Datei…</translation>
    </message>
    <message>
        <source>mask &quot;%1&quot; has a space</source>
        <translation>Maske &quot;%1&quot; enthält ein Leerzeichen</translation>
    </message>
    <message>
        <source>Not found: %1 of the names it was started with</source>
        <translation>Nicht gefunden: %1 der beim Start genannten Namen</translation>
    </message>
    <message>
        <source>no folder or file %1</source>
        <translation>weder Ordner noch Datei %1</translation>
    </message>
    <message>
        <source>No folder or file: %1</source>
        <translation>Weder Ordner noch Datei: %1</translation>
    </message>
    <message>
        <source>The sub-folders of %1 could not be listed</source>
        <translation>Die Unterordner von %1 konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>Ordnern</translation>
    </message>
    <message>
        <source>sub-folders of %1 not listed</source>
        <translation>Unterordner von %1 nicht aufgelistet</translation>
    </message>
    <message>
        <source>Sub-folders not listed: %1 %2</source>
        <translation>Unterordner nicht aufgelistet: %1 %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>occurrence</source>
        <translation>Fundstelle</translation>
    </message>
    <message>
        <source>occurrences</source>
        <translation>Fundstellen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Nichts würde sich ändern.</translation>
    </message>
    <message>
        <source>%1 would change. Untick what should stay as it is; select a file to see its change.</source>
        <translation>Ändern würden sich: %1. Entfernen Sie den Haken bei allem, was bleiben soll; wählen Sie eine Datei, um ihre Änderung zu sehen.</translation>
    </message>
    <message>
        <source>Changed since the preview, so not written: %1. Previewed again below.</source>
        <translation>Seit der Vorschau geändert und daher nicht geschrieben: %1. Unten erneut in der Vorschau.</translation>
    </message>
    <message>
        <source>Undoing the run…</source>
        <translation>Der Durchlauf wird rückgängig gemacht…</translation>
    </message>
    <message>
        <source>Nothing to undo: the run is no longer in the journal</source>
        <translation>Nichts rückgängig zu machen: Der Durchlauf ist nicht mehr im Journal</translation>
    </message>
    <message>
        <source>That run was undone already</source>
        <translation>Dieser Durchlauf wurde schon rückgängig gemacht</translation>
    </message>
    <message>
        <source>Undone: %1 restored</source>
        <translation>Rückgängig gemacht: %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Changed since the run, left as it is: %1</source>
        <translation>Seit dem Durchlauf geändert, unverändert gelassen: %1</translation>
    </message>
    <message>
        <source>Gone since the run: %1</source>
        <translation>Seit dem Durchlauf verschwunden: %1</translation>
    </message>
    <message>
        <source>%1 left as they are</source>
        <translation>%1 unverändert gelassen</translation>
    </message>
    <message>
        <source>Not undone yet: %1 restored, %2 still to restore</source>
        <translation>Noch nicht rückgängig gemacht: %1 wiederhergestellt, %2 noch wiederherzustellen</translation>
    </message>
    <message>
        <source>Partly undone: %1 restored</source>
        <translation>Teilweise rückgängig gemacht: %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Not restored: %1 %2</source>
        <translation>Nicht wiederhergestellt: %1 %2</translation>
    </message>
    <message>
        <source>Not started: undo cannot be kept in &quot;%1&quot; (%2)</source>
        <translation>Nicht begonnen: Rückgängig kann nicht in &quot;%1&quot; geführt werden (%2)</translation>
    </message>
    <message>
        <source>Set XDG_STATE_HOME to a folder you can write to, or replace without undo this once.</source>
        <translation>Setzen Sie XDG_STATE_HOME auf einen beschreibbaren Ordner, oder ersetzen Sie dieses eine Mal ohne Rückgängig.</translation>
    </message>
    <message>
        <source>Not started: undo cannot be kept</source>
        <translation>Nicht begonnen: Rückgängig kann nicht geführt werden</translation>
    </message>
    <message>
        <source>No file matches %1 (%2)</source>
        <translation>Keine Datei passt auf %1 (%2)</translation>
    </message>
    <message>
        <source>Replace Text is a regular expression: in Replace With, $1 or ${name} puts
a group back, $0 the whole match, and $$ writes a $.</source>
        <translation>&quot;Zu ersetzender Text&quot; ist ein regulärer Ausdruck: In &quot;Ersetzen durch&quot; schreibt $1 oder ${name}
eine Gruppe zurück, $0 den ganzen Treffer, und $$ schreibt ein $.</translation>
    </message>
    <message>
        <source>Not started: the pattern cannot be used</source>
        <translation>Nicht begonnen: Das Muster ist nicht verwendbar</translation>
    </message>
    <message>
        <source>%1 larger than %2 left out</source>
        <translation>%1 größer als %2 ausgelassen</translation>
    </message>
    <message>
        <source>%1 that git ignores left out</source>
        <translation>%1 von git ignoriert ausgelassen</translation>
    </message>
</context>
<context>
    <name>StartText</name>
    <message>
        <source>no folder or file named &quot;%1&quot;</source>
        <translation>weder Ordner noch Datei namens &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no command, folder or file named &quot;%1&quot;</source>
        <translation>weder Befehl noch Ordner noch Datei namens &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Try &apos;quorvel --help&apos; for more information.</source>
        <translation>&apos;quorvel --help&apos; liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>the window needs a graphical session, and none was found (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>das Fenster braucht eine grafische Sitzung, und es wurde keine gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).</translation>
    </message>
    <message>
        <source>To replace without a window, see &apos;quorvel replace --help&apos;.</source>
        <translation>Zum Ersetzen ohne Fenster siehe &apos;quorvel replace --help&apos;.</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed, so the window opens through X11; %1 makes it a Wayland window.</source>
        <translation>Das Wayland-Plattform-Plugin von Qt ist nicht installiert, daher öffnet sich das Fenster über X11; %1 macht es zu einem Wayland-Fenster.</translation>
    </message>
</context>
<context>
    <name>TitleBarPanel</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Click for the details.</source>
        <translation>Für die Einzelheiten klicken.</translation>
    </message>
    <message>
        <source>Quorvel - Text Replacement Tool</source>
        <translation>Quorvel - Werkzeug zum Ersetzen von Text</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Folders to check</source>
        <translation>Zu prüfende Ordner</translation>
    </message>
    <message>
        <source>Files to check</source>
        <translation>Zu prüfende Dateien</translation>
    </message>
    <message>
        <source>File Extensions</source>
        <translation>Dateiendungen</translation>
    </message>
    <message>
        <source>Replace Text:</source>
        <translation>Zu ersetzender Text:</translation>
    </message>
    <message>
        <source>Replace With:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Endungen</translation>
    </message>
    <message>
        <source>Text Here</source>
        <translation>Text hier</translation>
    </message>
    <message>
        <source>Add folders</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove selected folders</source>
        <translation>Ausgewählte Ordner entfernen</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>Ausgewählte Dateien entfernen</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Recursive Folders</source>
        <translation>Mit Unterordnern</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Letzter Durchlauf</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Changed files (%1)</source>
        <translation>Geänderte Dateien (%1)</translation>
    </message>
    <message>
        <source>Add folders…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Add files…</source>
        <translation>Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>See every change before it is written (Ctrl+P, F5)</source>
        <translation>Jede Änderung sehen, bevor sie geschrieben wird (Strg+P, F5)</translation>
    </message>
    <message>
        <source>Keep encoding and line breaks</source>
        <translation>Kodierung und Zeilenumbrüche beibehalten</translation>
    </message>
    <message>
        <source>Write each changed file in its own encoding and line breaks: only the replaced text changes. Off, changed files become UTF-8 with a byte-order mark and CR LF line breaks.</source>
        <translation>Jede geänderte Datei in ihrer eigenen Kodierung und mit ihren Zeilenumbrüchen schreiben: Nur der ersetzte Text ändert sich. Ohne Haken werden geänderte Dateien zu UTF-8 mit Byte-Order-Mark und CR-LF-Zeilenumbrüchen.</translation>
    </message>
    <message>
        <source>UTF-8 where the code page falls short</source>
        <translation>UTF-8, wo die Codepage nicht reicht</translation>
    </message>
    <message>
        <source>A file whose code page cannot hold the replacement text becomes UTF-8 instead of stopping the run</source>
        <translation>Eine Datei, deren Codepage den Ersatztext nicht darstellen kann, wird zu UTF-8, statt den Durchlauf anzuhalten</translation>
    </message>
    <message>
        <source>changed since its preview</source>
        <translation>seit der Vorschau geändert</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Preview - Quorvel</source>
        <translation>Vorschau - Quorvel</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Change of the selected file</source>
        <translation>Änderung der gewählten Datei</translation>
    </message>
    <message>
        <source>Select a file to see its change.</source>
        <translation>Wählen Sie eine Datei, um ihre Änderung zu sehen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Looking for occurrences… %1</source>
        <translation>Suche nach Fundstellen … %1</translation>
    </message>
    <message>
        <source>The preview stopped there.</source>
        <translation>Die Vorschau hat dort angehalten.</translation>
    </message>
    <message>
        <source>The preview was stopped; only the files found so far are shown.</source>
        <translation>Die Vorschau wurde angehalten; nur die bis dahin gefundenen Dateien werden gezeigt.</translation>
    </message>
    <message>
        <source>Replace %1</source>
        <translation>%1 ersetzen</translation>
    </message>
    <message>
        <source>Nothing of this file would be written: all its occurrences are unticked, or it changed since the preview.</source>
        <translation>Von dieser Datei würde nichts geschrieben: Keine ihrer Fundstellen hat einen Haken, oder sie hat sich seit der Vorschau geändert.</translation>
    </message>
    <message>
        <source>Restore them anyway</source>
        <translation>Trotzdem wiederherstellen</translation>
    </message>
    <message>
        <source>Undo this run</source>
        <translation>Diesen Durchlauf rückgängig machen</translation>
    </message>
    <message>
        <source>Replace without undo</source>
        <translation>Ohne Rückgängig ersetzen</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Nur ganze Wörter</translation>
    </message>
    <message>
        <source>Replace only where neither the character before nor the one after is a letter, a digit or &quot;_&quot;</source>
        <translation>Nur ersetzen, wo weder das Zeichen davor noch das danach ein Buchstabe, eine Ziffer oder &quot;_&quot; ist</translation>
    </message>
    <message>
        <source>Keep letter case</source>
        <translation>Schreibung übernehmen</translation>
    </message>
    <message>
        <source>Write the replacement in the letter case of what it replaces: colour to color makes Colour Color and COLOUR COLOR</source>
        <translation>Den Ersatz in der Groß-/Kleinschreibung dessen schreiben, was er ersetzt: colour zu color macht Colour zu Color und COLOUR zu COLOR</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Find a regular expression (Perl&apos;s syntax). In Replace With, $1 or ${name} puts a group back and $$ writes a $</source>
        <translation>Einen regulären Ausdruck suchen (Perls Syntax). In &quot;Ersetzen durch&quot; schreibt $1 oder ${name} eine Gruppe zurück, und $$ schreibt ein $</translation>
    </message>
    <message>
        <source>Skip what git ignores</source>
        <translation>Von git Ignoriertes auslassen</translation>
    </message>
    <message>
        <source>Inside a git work tree, take only the files git lists and gather only the sub-folders that hold some</source>
        <translation>In einem git-Arbeitsverzeichnis nur die Dateien nehmen, die git auflistet, und nur die Unterordner sammeln, die solche enthalten</translation>
    </message>
    <message>
        <source>Needs git, which is not installed</source>
        <translation>Braucht git, das nicht installiert ist</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>node_modules/, *.min.js</source>
        <translation>node_modules/, *.min.js</translation>
    </message>
    <message>
        <source>Names to leave out, separated by &quot;,&quot; or &quot;;&quot;: * stands for any text, ? for one character. A name ending in / is a folder, left out when sub-folders are gathered; the others are files of the listed folders. Version-control folders (.git, .hg, .svn) are never gathered.</source>
        <translation>Auszulassende Namen, getrennt durch &quot;,&quot; oder &quot;;&quot;: * steht für beliebigen Text, ? für ein Zeichen. Ein Name, der auf / endet, ist ein Ordner und wird beim Sammeln der Unterordner ausgelassen; die anderen sind Dateien der aufgelisteten Ordner. Versionsverwaltungsordner (.git, .hg, .svn) werden nie gesammelt.</translation>
    </message>
    <message>
        <source>Skip files over</source>
        <translation>Größenlimit</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Files of the listed folders larger than this are left out: a number of bytes, or with K, M or G (500K, 10M, 1G)</source>
        <translation>Dateien der aufgelisteten Ordner, die größer sind, werden ausgelassen: eine Anzahl Bytes, oder mit K, M oder G (500K, 10M, 1G)</translation>
    </message>
</context>
</TS>
