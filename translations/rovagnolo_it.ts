<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>rov</name>
    <message>
        <location filename="../src/front/qt_table_menus.cpp" line="+19"/>
        <source>&amp;Computer</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Demo</source>
        <translation>&amp;Dimostrazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert against Classic</source>
        <translation>Esperto contro Classico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert against Expert</source>
        <translation>Esperto contro Esperto</translation>
    </message>
    <message>
        <location filename="../src/front/qt_storage.cpp" line="+32"/>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a plain file</source>
        <translation>non un file normale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is longer than %2 KiB: it is damaged</source>
        <translation>%1 supera %2 KiB: è danneggiato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot read %1: it is %2</source>
        <translation>impossibile leggere %1: è %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>there is no folder for the user&apos;s data</source>
        <translation>non c&apos;è una cartella per i dati dell&apos;utente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot write %1: it is a link to %2, which is not a file in the data folder; the game writes over none of the user&apos;s other files</source>
        <translation>impossibile scrivere %1: è un collegamento a %2, che non è un file della cartella dei dati; il gioco non sovrascrive nessun altro file dell&apos;utente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot write %1: it is %2</source>
        <translation>impossibile scrivere %1: è %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <location line="+3"/>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+66"/>
        <source>There is no folder to keep the settings and the last deal in (HOME names no folder and XDG_DATA_HOME no full path): they are kept only until the game ends.</source>
        <translation>Non c&apos;è una cartella in cui conservare le impostazioni e l&apos;ultima distribuzione (HOME non indica una cartella e XDG_DATA_HOME non è un percorso completo): saranno conservate solo fino alla fine del gioco.</translation>
    </message>
    <message>
        <location filename="../src/hand/hand_driver.cpp" line="+85"/>
        <source>Cannot write the deal file: %1; the last hand cannot be replayed.</source>
        <translation>Impossibile scrivere il file della distribuzione: %1; l&apos;ultima mano non potrà essere rigiocata.</translation>
    </message>
    <message>
        <location filename="../src/options/computer_option.cpp" line="+34"/>
        <source>holds neither Classic nor Expert</source>
        <translation>non contiene né Classic né Expert</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/options/options.cpp" line="+36"/>
        <source>cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer choice file %1: %2; the Classic computer plays.</source>
        <translation>File della scelta del computer %1: %2; gioca il computer Classic.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write the computer choice file %1: %2; the choice holds until the game ends.</source>
        <translation>Impossibile scrivere il file della scelta del computer %1: %2; la scelta vale fino alla fine del gioco.</translation>
    </message>
    <message>
        <location filename="../src/options/options.cpp" line="+14"/>
        <source>Settings file %1: %2; using the defaults for these and writing the file again.</source>
        <translation>File delle impostazioni %1: %2; per questi valori si usano quelli predefiniti e il file viene riscritto.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot write the settings file %1: %2; the choices hold until the game ends.</source>
        <translation>Impossibile scrivere il file delle impostazioni %1: %2; le scelte valgono fino alla fine del gioco.</translation>
    </message>
    <message>
        <location filename="../src/scoring/result.cpp" line="+189"/>
        <source>The saved deal is damaged; the last hand cannot be replayed.</source>
        <translation>La distribuzione salvata è danneggiata; l&apos;ultima mano non può essere rigiocata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved deal cannot be read (%1); the last hand cannot be replayed.</source>
        <translation>Impossibile leggere la distribuzione salvata (%1); l&apos;ultima mano non può essere rigiocata.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The saved deal is not the last hand&apos;s; the last hand cannot be replayed.</source>
        <translation>La distribuzione salvata non è quella dell&apos;ultima mano; l&apos;ultima mano non può essere rigiocata.</translation>
    </message>
    <message>
        <location filename="../src/rules/settings_file.cpp" line="+98"/>
        <source>the game rate (line %1) is missing or not a number</source>
        <translation>la velocità di gioco (riga %1) manca o non è un numero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the game rate %1 is not %2..%3</source>
        <translation>la velocità di gioco %1 non è tra %2 e %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the reserved value (line %1) is missing or not a number</source>
        <translation>il valore riservato (riga %1) manca o non è un numero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the reserved value %1 is not %2..%3</source>
        <translation>il valore riservato %1 non è tra %2 e %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the card sound (line %1) is missing or not a number</source>
        <translation>il suono delle carte (riga %1) manca o non è un numero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the card sound %1 is not %2..%3</source>
        <translation>il suono delle carte %1 non è tra %2 e %3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>player name %1 (line %2) is missing or unusable</source>
        <translation>il nome del giocatore %1 (riga %2) manca o non si può usare</translation>
    </message>
    <message>
        <location filename="../src/audio/qt_audio_card_sound.cpp" line="+70"/>
        <source>not a 16-bit PCM WAV file</source>
        <translation>non è un file WAV PCM a 16 bit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Card sound %1 cannot be played (%2): cards are put down in silence.</source>
        <translation>Il suono delle carte %1 non si può riprodurre (%2): le carte si posano in silenzio.</translation>
    </message>
    <message>
        <location filename="../src/audio/qt_audio_music_player.cpp" line="+80"/>
        <source>No audio device: the game plays in silence and the music keeps time.</source>
        <translation>Nessun dispositivo audio: il gioco procede in silenzio e la musica tiene il tempo.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No soundfont found (%1): the music keeps time in silence.</source>
        <translation>Nessun soundfont trovato (%1): la musica tiene il tempo in silenzio.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>not a MIDI file</source>
        <translation>non è un file MIDI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too long</source>
        <translation>troppo lungo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>of no length</source>
        <translation>di durata nulla</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Music file %1 cannot be played (%2): it is skipped.</source>
        <translation>Il brano %1 non si può riprodurre (%2): viene saltato.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>The sound server went away: the game plays on in silence and the music keeps time.</source>
        <translation>Il server audio non c&apos;è più: il gioco continua in silenzio e la musica tiene il tempo.</translation>
    </message>
    <message>
        <location filename="../src/audio/qt_audio_read_file.cpp" line="+20"/>
        <source>larger than %1 KiB</source>
        <translation>più grande di %1 KiB</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
</TS>
