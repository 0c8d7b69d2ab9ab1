<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>rov</name>
    <message>
        <location filename="../src/front/qt_table_menus.cpp" line="+13"/>
        <source>&amp;Game rules</source>
        <translation>&amp;Regole del gioco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Game rate</source>
        <translation>&amp;Velocità di gioco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+2"/>
        <source>&amp;Show guidance</source>
        <translation>&amp;Mostra la guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Playable cards</source>
        <translation>Carte gioca&amp;bili</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Players&apos; &amp;names…</source>
        <translation>&amp;Nomi dei giocatori…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sounds</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Card rustle</source>
        <translation>&amp;Fruscio delle carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Statistics…</source>
        <translation>&amp;Statistiche…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dealer</source>
        <translation>Mazziere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1^ of Honors (same suit)</source>
        <translation>1^ degli onori (stesso seme)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2^ of Honors - straights</source>
        <translation>2^ degli onori - scale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3^ of Honors - tris or poker</source>
        <translation>3^ degli onori - tris o poker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adversary</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How to &amp;play here</source>
        <translation>Come si &amp;gioca qui</translation>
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
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location filename="../src/front/qt_storage.cpp" line="+34"/>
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
        <translation>un file speciale, non un file normale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is longer than %2 KiB: it is damaged</source>
        <translation>%1 supera %2 KiB: è danneggiato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1: it is %2</source>
        <translation>impossibile leggere %1: è %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the game keeps no file named %1</source>
        <translation>il gioco non tiene alcun file di nome %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 is one of the game&apos;s own files, which it never writes</source>
        <translation>%1 è uno dei file del gioco stesso, che il gioco non scrive mai</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no folder for the user&apos;s data</source>
        <translation>non c&apos;è una cartella per i dati dell&apos;utente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot write %1: it is a link to %2, which is not a file in the data folder; the game writes over none of the user&apos;s other files</source>
        <translation>impossibile scrivere %1: è un collegamento a %2, che non è un file della cartella dei dati; il gioco non sovrascrive nessun altro file dell&apos;utente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot write %1: it is %2</source>
        <translation>impossibile scrivere %1: è %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>cannot remove or move %1: it is %2</source>
        <translation>impossibile rimuovere o spostare %1: è %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot remove %1: %2</source>
        <translation>impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot move %1: %2</source>
        <translation>impossibile spostare %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot move %1 to %2: %3</source>
        <translation>impossibile spostare %1 in %2: %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot read %1: it is a link</source>
        <translation>impossibile leggere %1: è un collegamento</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+96"/>
        <source>There is no folder to keep the settings, the last deal and the windows&apos; size and place in (HOME names no folder, and neither XDG_DATA_HOME nor XDG_CONFIG_HOME a full path): they are kept only until the game ends.</source>
        <translation>Non c&apos;è una cartella in cui tenere le impostazioni, l&apos;ultima smazzata e la dimensione e la posizione delle finestre (HOME non indica una cartella, e né XDG_DATA_HOME né XDG_CONFIG_HOME un percorso completo): sono tenute solo fino alla fine del gioco.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There is no folder to keep the settings and the last deal in (HOME names no folder and XDG_DATA_HOME no full path): they are kept only until the game ends.</source>
        <translation>Non c&apos;è una cartella in cui conservare le impostazioni e l&apos;ultima distribuzione (HOME non indica una cartella e XDG_DATA_HOME non è un percorso completo): saranno conservate solo fino alla fine del gioco.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no folder to keep the windows&apos; size and place in (HOME names no folder and XDG_CONFIG_HOME no full path): they are kept only until the game ends.</source>
        <translation>Non c&apos;è una cartella in cui tenere la dimensione e la posizione delle finestre (HOME non indica una cartella e XDG_CONFIG_HOME non è un percorso completo): sono tenute solo fino alla fine del gioco.</translation>
    </message>
    <message>
        <location filename="../src/hand/hand_driver.cpp" line="+100"/>
        <location filename="../src/scoring/match_keeping.cpp" line="+166"/>
        <source>Cannot write the deal file: %1; the last hand cannot be replayed.</source>
        <translation>Impossibile scrivere il file della distribuzione: %1; l&apos;ultima mano non potrà essere rigiocata.</translation>
    </message>
    <message>
        <location filename="../src/options/computer_option.cpp" line="+39"/>
        <source>holds neither Classic nor Expert</source>
        <translation>non contiene né &quot;Classic&quot; né &quot;Expert&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/options/guidance_option.cpp" line="+83"/>
        <location filename="../src/options/options.cpp" line="+37"/>
        <source>cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Computer choice file %1: %2; the Classic computer plays.</source>
        <translation>File della scelta del computer: %2; gioca il computer Classico.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot write the computer choice file %1: %2; the choice holds until the game ends.</source>
        <translation>Impossibile scrivere il file della scelta del computer: %2; la scelta vale fino alla fine del gioco.</translation>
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
        <location filename="../src/scoring/result.cpp" line="+39"/>
        <source>Game SCORES</source>
        <translation>PUNTI della Partita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return game SCORES</source>
        <translation>PUNTI della Rivincita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final game SCORES</source>
        <translation>PUNTI della Bella</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>%1 wins the GAME</source>
        <translation>%1 vince la PARTITA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 wins the RETURN GAME</source>
        <translation>%1 vince la RIVINCITA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The winner is %1</source>
        <translation>Vince l&apos;incontro %1</translation>
    </message>
    <message>
        <location line="+36"/>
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
        <location filename="../src/rules/settings_file.cpp" line="+164"/>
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
        <location filename="../src/audio/qt_audio_card_sound.cpp" line="+72"/>
        <source>not a 16-bit PCM WAV file</source>
        <translation>non è un file WAV PCM a 16 bit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Card sound %1 cannot be played (%2): cards are put down in silence.</source>
        <translation>Il suono delle carte %1 non si può riprodurre (%2): le carte si posano in silenzio.</translation>
    </message>
    <message>
        <location filename="../src/audio/qt_audio_music_player.cpp" line="+86"/>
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
        <location line="+82"/>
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
    <message>
        <location filename="../src/front/qt_howto_window.cpp" line="+54"/>
        <location line="+50"/>
        <source>How to play here</source>
        <translation>Come si gioca qui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This window explains the table step by step. It may stay open while you play: the game goes on beside it. Every picture is drawn by the game itself, from a few fixed hands.</source>
        <translation>Questa finestra spiega il tavolo passo per passo. Può restare aperta mentre giochi: il gioco continua accanto. Ogni immagine è disegnata dal gioco stesso, a partire da alcune mani fisse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1. The cut</source>
        <translation>1. Il taglio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A match starts with the choice of the dealer. Click the covered pack in the middle of the table twice: the first card goes to the computer, the second to you. The higher card deals (King highest, Ace lowest); equal cards are cut again. Here the computer has cut, and the pack waits for your click.</source>
        <translation>Un incontro comincia con la scelta del mazziere. Fai clic due volte sul mazzo coperto in mezzo al tavolo: la prima carta va al computer, la seconda a te. La carta più alta dà le carte (il Re è la più alta, l&apos;Asso la più bassa); a carte uguali si taglia di nuovo. Qui il computer ha tagliato e il mazzo aspetta il tuo clic.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>2. Your declaration</source>
        <translation>2. La tua dichiarazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each player gets twelve cards; eight stay on the table as a pack of five over a pack of three. The player who does not deal, the adversary, declares first and leads every trick.</source>
        <translation>Ogni giocatore riceve dodici carte; otto restano sul tavolo, un mazzetto di cinque sopra uno di tre. Il giocatore che non è mazziere, l&apos;avversario, dichiara per primo ed esce a ogni presa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you declare, the list appears right of your hand. For a suit&apos;s sum, a straight or a tris or poker, first click the cards that make it: each one rises, and a second click lowers it. Then click the entry in the list. Here the five Clubs stand raised for &quot;1^ same suit&quot;.</source>
        <translation>Quando dichiari, l&apos;elenco compare a destra della tua mano. Per la somma di un seme, una scala o un tris o poker, fai prima clic sulle carte che li formano: ognuna si alza, e un secondo clic la riabbassa. Poi fai clic sulla voce dell&apos;elenco. Qui le cinque carte di Fiori sono alzate per &quot;1^ stesso seme&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A choice your cards do not support is refused with a beep, and the list waits again. &quot;Help&quot; › &quot;Adversary&quot; explains each declaration.</source>
        <translation>Una scelta che le tue carte non sostengono viene rifiutata con un segnale acustico e l&apos;elenco attende di nuovo. &quot;Aiuto&quot; › &quot;Avversario&quot; spiega ogni dichiarazione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. An exchange after &quot;White&quot;</source>
        <translation>3. Uno scambio dopo &quot;Bianco&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With no Jack, Queen or King in your hand you may declare &quot;White&quot;: it scores 10 and the pack turns face up. Click the cards of your hand you want to give away and as many cards of the pack, so that the same number stands raised in both, then click the red &quot;OK&quot; right of your hand. Here three Sevens go for two Kings and a Queen.</source>
        <translation>Senza Fante, Donna né Re in mano puoi dichiarare &quot;Bianco&quot;: vale 10 e il mazzetto si scopre. Fai clic sulle carte della tua mano che vuoi cedere e su altrettante carte del mazzetto, così che in entrambi ne sia alzato lo stesso numero, poi fai clic sull&apos;&quot;OK&quot; rosso a destra della tua mano. Qui tre Sette vengono cambiati con due Re e una Donna.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>4. An answer</source>
        <translation>4. Una risposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When you deal, the computer declares first, and its box at the top shows what it declared. The list then offers only the answers that fit; the others read &quot;-----&quot;. To answer &quot;Equal&quot; or &quot;Not enough&quot; to a suit&apos;s sum, first raise the cards of your suit, as the six Spades here, then click the answer. &quot;Ok&quot; needs no cards; &quot;Show&quot; against a tris or poker needs your own set raised, and against the Expert&apos;s straight a better straight of your own. &quot;Help&quot; › &quot;Dealer&quot; explains each answer.</source>
        <translation>Quando sei tu il mazziere, il computer dichiara per primo e la sua casella in alto mostra che cosa ha dichiarato. L&apos;elenco offre allora solo le risposte possibili; le altre mostrano &quot;-----&quot;. Per rispondere &quot;Pari&quot; o &quot;Non basta&quot; alla somma di un seme, alza prima le carte del tuo seme, come qui le sei carte di Picche, poi fai clic sulla risposta. &quot;Buono&quot; non richiede carte; &quot;Mostra&quot; contro un tris o un poker richiede il tuo tris o poker alzato, e contro la scala dell&apos;Esperto una tua scala migliore. &quot;Aiuto&quot; › &quot;Mazziere&quot; spiega ogni risposta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>5. A trick</source>
        <translation>5. Una presa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The adversary leads every trick. Click a card of your hand to play it. When the computer has led, you must follow its suit if you can: here it led the Ace of Hearts, so one of your Hearts must go. A card of another suit is refused with a message naming the suit. The higher card of the led suit takes the trick.</source>
        <translation>L&apos;avversario esce a ogni presa. Fai clic su una carta della tua mano per giocarla. Quando il computer è uscito, devi rispondere al suo seme se puoi: qui è uscito con l&apos;Asso di Cuori, quindi devi giocare una delle tue carte di Cuori. Una carta di un altro seme viene rifiutata con un messaggio che nomina il seme. La carta più alta del seme di uscita vince la presa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6. The result</source>
        <translation>6. Il risultato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After the twelfth trick the result window shows the score table of the match. Its menu &quot;Partita&quot; holds &quot;Continua&quot; for the next hand, &quot;Ripeti ultima mano&quot; to play the same cards again and &quot;Nuova Partita&quot; for a new match; &quot;Esci&quot; ends the game. A game ends at 150 points (the Final game at 220) when the scores differ.</source>
        <translation>Dopo la dodicesima presa la finestra del risultato mostra la tabella dei punti dell&apos;incontro. Il suo menu &quot;Partita&quot; contiene &quot;Continua&quot; per la mano seguente, &quot;Ripeti ultima mano&quot; per giocare di nuovo le stesse carte e &quot;Nuova Partita&quot; per un nuovo incontro; &quot;Esci&quot; chiude il gioco. Una partita finisce a 150 punti (la Bella a 220) quando i punteggi sono diversi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From the keyboard</source>
        <translation>Dalla tastiera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right move along your hand (and along the pack during an exchange), Space raises or lowers the card, and Enter plays it in a trick. Tab moves to the declaration list, where Up, Down and Enter choose. O confirms an exchange; Enter or Space cuts the pack. In the result window Enter is &quot;Continua&quot; and F2 &quot;Nuova Partita&quot;, where the window offers it. F1 opens this window, Escape closes a message box and H asks for a hint.</source>
        <translation>Con Sinistra e Destra ti sposti lungo la tua mano (e lungo il mazzetto durante uno scambio), Spazio alza o abbassa la carta e Invio la gioca in una presa. Tab porta all&apos;elenco delle dichiarazioni, dove si sceglie con Su, Giù e Invio. Il tasto O conferma lo scambio; Invio o Spazio tagliano il mazzo. Nella finestra dei risultati Invio vale &quot;Continua&quot; e F2 &quot;Nuova Partita&quot;, quando la finestra li offre. F1 apre questa finestra, Esc chiude un messaggio e H chiede un suggerimento.</translation>
    </message>
    <message>
        <location filename="../src/front/qt_margin_plot.cpp" line="+100"/>
        <source>No match played to its end yet</source>
        <translation>Ancora nessun incontro giocato fino alla fine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>oldest</source>
        <translation>il più vecchio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>latest</source>
        <translation>l&apos;ultimo</translation>
    </message>
    <message>
        <location filename="../src/front/qt_statistics_window.cpp" line="+45"/>
        <location line="+192"/>
        <location line="+14"/>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>Matches, games and hands</source>
        <translation>Incontri, partite e mani</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played</source>
        <translation>Totale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Won</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win rate</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Matches</source>
        <translation>Incontri</translation>
    </message>
    <message>
        <location filename="../src/base/card.cpp" line="+57"/>
        <location filename="../src/front/qt_statistics_window.cpp" line="+1"/>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/front/qt_statistics_window.cpp" line="+1"/>
        <source>Return game</source>
        <translation>Rivincita</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/front/qt_statistics_window.cpp" line="+1"/>
        <source>Final game</source>
        <translation>Bella</translation>
    </message>
    <message>
        <location filename="../src/front/qt_statistics_window.cpp" line="+1"/>
        <source>Hands</source>
        <translation>Mani</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Hands replayed (each counted once)</source>
        <translation>Mani rigiocate (contate una volta sola)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best hand total</source>
        <translation>Miglior totale di una mano</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Declarations</source>
        <translation>Dichiarazioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You declared</source>
        <translation>Dichiarate da te</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scored</source>
        <translation>a segno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You answered</source>
        <translation>Risposte da te</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>held</source>
        <translation>tenuto testa</translation>
    </message>
    <message>
        <location filename="../src/base/card.cpp" line="-12"/>
        <location filename="../src/front/qt_statistics_window.cpp" line="+1"/>
        <location filename="../src/front/qt_table_menus.cpp" line="-15"/>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/front/qt_statistics_window.cpp" line="+0"/>
        <source>1^ same suit</source>
        <translation>1^ stesso seme</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/front/qt_statistics_window.cpp" line="+1"/>
        <source>2^ straight</source>
        <translation>2^ scala</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/front/qt_statistics_window.cpp" line="+0"/>
        <source>3^ tris or poker</source>
        <translation>3^ tris o poker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>Buono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equal</source>
        <translation>Pari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not enough</source>
        <translation>Non basta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <location filename="../src/front/qt_statistics_window.cpp" line="+10"/>
        <source>Scored: the declaration won honours. Held: the computer&apos;s declaration won no more honours than you did.</source>
        <translation>A segno: la tua dichiarazione ti ha dato onori. Tenuto testa: hai risposto alla dichiarazione del computer senza che ti superasse negli onori.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hands with PICCA and RIPICCA</source>
        <translation>Mani con PICCA e RIPICCA</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your last 50 matches: your points less the computer&apos;s</source>
        <translation>I tuoi ultimi 50 incontri: i tuoi punti meno quelli del computer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Reset…</source>
        <translation>&amp;Azzera…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Played by the demo, counted apart: %1 matches, %2 hands.</source>
        <translation>Giocati dalla dimostrazione, contati a parte: %1 incontri, %2 mani.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reset all the statistics, the demo&apos;s too? What they hold is lost.</source>
        <translation>Azzerare tutte le statistiche, anche quelle della dimostrazione? Ciò che contengono andrà perso.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The statistics cannot be reset: %1</source>
        <translation>Impossibile azzerare le statistiche: %1</translation>
    </message>
    <message>
        <location filename="../src/scoring/statistics_record.cpp" line="+14"/>
        <source>it is not a statistics file</source>
        <translation>non è un file di statistiche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another version of the game wrote it</source>
        <translation>l&apos;ha scritto un&apos;altra versione del gioco</translation>
    </message>
    <message>
        <location filename="../src/scoring/match_keeping.cpp" line="-144"/>
        <source>Cannot save the match: %1; the next start offers it as it stood after hand %2 of game %3.</source>
        <translation>Impossibile salvare l&apos;incontro: %1; al prossimo avvio sarà offerto com&apos;era dopo la mano %2 della partita %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot save the match: %1; it cannot be resumed at the next start.</source>
        <translation>Impossibile salvare l&apos;incontro: %1; non potrà essere ripreso al prossimo avvio.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The saved match cannot be resumed (%1). It is kept as %2; a new match starts.</source>
        <translation>L&apos;incontro salvato non può essere ripreso (%1). È conservato come %2; inizia un nuovo incontro.</translation>
    </message>
    <message>
        <source>tricks without the hands they were played from</source>
        <translation>prese senza le mani da cui sono state giocate</translation>
    </message>
    <message>
        <source>a card twice in the hands</source>
        <translation>una carta due volte nelle mani</translation>
    </message>
    <message>
        <source>trick %1: a card not in its player&apos;s hand</source>
        <translation>presa %1: una carta che non è nella mano del suo giocatore</translation>
    </message>
    <message>
        <source>trick %1: a card that does not follow suit</source>
        <translation>presa %1: una carta che non risponde al seme</translation>
    </message>
    <message>
        <source>trick %1: not the card the player chose</source>
        <translation>presa %1: non è la carta scelta dal giocatore</translation>
    </message>
    <message>
        <source>a card chosen for no trick</source>
        <translation>una carta scelta per nessuna presa</translation>
    </message>
    <message>
        <source>fewer phases than tricks</source>
        <translation>meno fasi che prese</translation>
    </message>
    <message>
        <source>The saved hand could not be played again as far as it had gone; it goes on from here.</source>
        <translation>Non è stato possibile rigiocare la mano salvata fin dove era arrivata; prosegue da qui.</translation>
    </message>
    <message>
        <source>The hand in progress of the saved match cannot be taken up (%1); the match resumes after its last hand.</source>
        <translation>La mano in corso dell&apos;incontro salvato non può essere ripresa (%1); l&apos;incontro riprende dopo la sua ultima mano.</translation>
    </message>
    <message>
        <source>The hand in progress of the saved match breaks the rules (%1); it starts again from its deal, with the same cards.</source>
        <translation>La mano in corso dell&apos;incontro salvato viola le regole (%1); ricomincia dalla distribuzione, con le stesse carte.</translation>
    </message>
    <message>
        <source>Quit in the middle of the hand? The match is kept with this hand as it stood when its present step began.</source>
        <translation>Uscire a metà della mano? L’incontro è conservato con questa mano com’era all’inizio del passo in corso.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The saved match cannot be resumed (%1), and it cannot be moved aside: %2. A new match starts.</source>
        <translation>L&apos;incontro salvato non può essere ripreso (%1) e non può essere messo da parte: %2. Inizia un nuovo incontro.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is not a saved match of this game</source>
        <translation>non è un incontro salvato di questo gioco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it was saved by another version of the game</source>
        <translation>è stato salvato da un&apos;altra versione del gioco</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/scoring/statistics_record.cpp" line="+1"/>
        <source>it is cut short</source>
        <translation>è troncato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1 cannot be read</source>
        <translation>la riga %1 non si può leggere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line %1 holds a number out of range</source>
        <translation>la riga %1 contiene un numero fuori dai limiti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its hands do not add up to its scores</source>
        <translation>le sue mani non danno i suoi punteggi</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Cannot remove the saved match: %1.</source>
        <translation>Impossibile rimuovere l&apos;incontro salvato: %1.</translation>
    </message>
    <message>
        <location filename="../src/scoring/statistics_record.cpp" line="+2"/>
        <source>it holds a number out of range</source>
        <translation>contiene un numero fuori dai limiti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds a line the game does not expect</source>
        <translation>contiene una riga che il gioco non si aspetta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The statistics file cannot be read (%1): it is left as it is, and no hand is counted until it can be read.</source>
        <translation>Impossibile leggere il file delle statistiche (%1): resta com&apos;è, e nessuna mano viene contata finché non si potrà leggere.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The statistics file is damaged (%1) and cannot be kept aside (%2): it is left as it is, and no hand is counted until it is moved away.</source>
        <translation>Il file delle statistiche è danneggiato (%1) e non si può mettere da parte (%2): resta com&apos;è, e nessuna mano viene contata finché non sarà spostato.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The statistics file was damaged (%1): it is kept as &quot;%2&quot; and the statistics start again from nothing.</source>
        <translation>Il file delle statistiche era danneggiato (%1): è conservato come &quot;%2&quot; e le statistiche ripartono da zero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+25"/>
        <source>Cannot save the statistics (%1): the hands are not counted.</source>
        <translation>Impossibile salvare le statistiche (%1): le mani non vengono contate.</translation>
    </message>
    <message>
        <location filename="../src/front/qt_table_keys.cpp" line="+59"/>
        <location filename="../src/guidance/narration.cpp" line="+59"/>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/guidance/narration.cpp" line="+6"/>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/guidance/narration.cpp" line="+1"/>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/guidance/narration.cpp" line="+1"/>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/guidance/narration.cpp" line="+1"/>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/guidance/narration.cpp" line="+1"/>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/guidance/narration.cpp" line="+1"/>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/guidance/narration.cpp" line="+1"/>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <location filename="../src/base/card.cpp" line="-10"/>
        <location filename="../src/front/qt_table_keys.cpp" line="+2"/>
        <location filename="../src/guidance/guidance_line.cpp" line="+16"/>
        <location filename="../src/guidance/narration.cpp" line="-20"/>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/front/qt_table_keys.cpp" line="+0"/>
        <location filename="../src/guidance/guidance_line.cpp" line="+1"/>
        <location filename="../src/guidance/narration.cpp" line="+0"/>
        <source>Diamonds</source>
        <translation>Quadri</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/front/qt_table_keys.cpp" line="+0"/>
        <location filename="../src/guidance/guidance_line.cpp" line="+0"/>
        <location filename="../src/guidance/narration.cpp" line="+1"/>
        <source>Clubs</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/front/qt_table_keys.cpp" line="+1"/>
        <location filename="../src/guidance/guidance_line.cpp" line="+1"/>
        <location filename="../src/guidance/narration.cpp" line="+0"/>
        <source>Spades</source>
        <translation>Picche</translation>
    </message>
    <message>
        <location filename="../src/front/qt_table_keys.cpp" line="+2"/>
        <location filename="../src/guidance/narration.cpp" line="+26"/>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The pack, to cut</source>
        <translation>Il mazzo, da tagliare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Declaration list: %1</source>
        <translation>Elenco delle dichiarazioni: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, in the pack</source>
        <translation>%1, nel mazzetto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, raised</source>
        <comment>a Queen</comment>
        <translation>%1, alzata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, raised</source>
        <translation>%1, alzato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The card table</source>
        <translation>Il tavolo da gioco</translation>
    </message>
    <message>
        <location filename="../src/guidance/guidance_line.cpp" line="+21"/>
        <source>Answer the computer&apos;s White: choose Ok, or White if your hand is White too.</source>
        <translation>Rispondi al Bianco del computer: scegli Buono, oppure Bianco se anche la tua mano è Bianca.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer the computer&apos;s declaration: choose Ok, or raise cards of one suit and choose Equal or Not enough.</source>
        <translation>Rispondi alla dichiarazione del computer: scegli Buono, oppure alza carte di un solo seme e scegli Pari o Non basta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer the computer&apos;s straight: choose Ok, or raise a better straight and choose Show (Equal for one as good).</source>
        <translation>Rispondi alla scala del computer: scegli Buono, oppure alza una scala migliore e scegli Mostra (Pari per una uguale).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer the computer&apos;s declaration: choose Ok, or raise your set and choose Show.</source>
        <translation>Rispondi alla dichiarazione del computer: scegli Buono, oppure alza il tuo tris o poker e scegli Mostra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer the computer&apos;s declaration: choose your answer in the list.</source>
        <translation>Rispondi alla dichiarazione del computer: scegli la risposta nell&apos;elenco.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Play a card: click it in your hand.</source>
        <translation>Gioca una carta: fai clic su di essa nella tua mano.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play a card of %1: you must follow the led suit.</source>
        <translation>Gioca una carta di %1: devi rispondere al seme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play any card: you have no %1.</source>
        <translation>Gioca una carta qualsiasi: non hai %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Read the message, then close it to go on.</source>
        <translation>Leggi il messaggio, poi chiudilo per continuare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The computer is dealing.</source>
        <translation>Il computer sta distribuendo le carte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The cards are being dealt for you.</source>
        <translation>Sei tu il mazziere: le carte vengono distribuite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut the pack: click on the pack in the middle of the table.</source>
        <translation>Taglia il mazzo: fai clic sul mazzo al centro del tavolo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Raise the cards of your declaration, then choose it in the list.</source>
        <translation>Alza le carte della tua dichiarazione, poi sceglila nell&apos;elenco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lift as many cards of the pack as of your hand, then click OK (lifted: %1 of your hand, %2 of the pack).</source>
        <translation>Alza tante carte del mazzetto quante della tua mano, poi fai clic su OK (alzate: %1 della mano, %2 del mazzetto).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The hand is over: choose in the result window.</source>
        <translation>La mano è finita: scegli nella finestra dei risultati.</translation>
    </message>
    <message>
        <location filename="../src/options/guidance_option.cpp" line="-52"/>
        <source>Cannot write the table aids&apos; file %1: %2; the choice holds until the game ends.</source>
        <translation>Impossibile scrivere il file degli aiuti al tavolo: %2; la scelta vale fino alla fine del gioco.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>holds no two lines &quot;Show guidance: Yes|No&quot; and &quot;Playable cards: Yes|No&quot;</source>
        <translation>non contiene le due righe &quot;Show guidance: Yes|No&quot; e &quot;Playable cards: Yes|No&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Table aids&apos; file %1: %2; the guidance is shown and the playable cards are not.</source>
        <translation>File degli aiuti al tavolo: %2; la guida è mostrata e le carte giocabili no.</translation>
    </message>
    <message>
        <location filename="../src/front/qt_resume_question.cpp" line="+16"/>
        <source>Resume the match of %1?</source>
        <translation>Riprendere l&apos;incontro del %1?</translation>
    </message>
    <message>
        <location filename="../src/front/qt_names_dialog.cpp" line="+22"/>
        <source>A name cannot be empty or blanks only.</source>
        <translation>Un nome non può essere vuoto o fatto solo di spazi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name cannot hold a control character such as a tab.</source>
        <translation>Un nome non può contenere un carattere di controllo come la tabulazione.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name cannot hold an invisible character such as a zero-width space.</source>
        <translation>Un nome non può contenere un carattere invisibile come lo spazio a larghezza zero.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A name cannot hold a line or paragraph separator.</source>
        <translation>Un nome non può contenere un separatore di riga o di paragrafo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name can have at most %1 characters.</source>
        <translation>Un nome può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A name with a comma cannot hold a double quote: the settings file could not keep it whole.</source>
        <translation>Un nome con una virgola non può contenere le virgolette: il file delle impostazioni non potrebbe conservarlo intero.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A name that begins with a blank cannot hold a double quote: the settings file could not keep it whole.</source>
        <translation>Un nome che inizia con uno spazio non può contenere le virgolette: il file delle impostazioni non potrebbe conservarlo intero.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A name cannot begin with a double quote: the settings file would read it as a quoted name.</source>
        <translation>Un nome non può cominciare con le virgolette: il file delle impostazioni lo leggerebbe come un nome tra virgolette.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Players&apos; names</source>
        <translation>Nomi dei giocatori</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Your name:</source>
        <translation>Il &amp;tuo nome:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Computer&apos;s name:</source>
        <translation>Nome del &amp;computer:</translation>
    </message>
    <message>
        <location filename="../src/net/hand_audit.cpp" line="+169"/>
        <source>The other program tried to fix the order of the pack; the hand is not scored</source>
        <translation>L&apos;altro programma ha cercato di fissare l&apos;ordine del mazzo; la mano non conta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The other program&apos;s keys do not open the pack; the hand is not scored</source>
        <translation>Le chiavi dell&apos;altro programma non aprono il mazzo; la mano non conta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The other program played a card it did not hold; the hand is not scored</source>
        <translation>L&apos;altro programma ha giocato una carta che non aveva; la mano non conta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The other program did not follow suit; the hand is not scored</source>
        <translation>L&apos;altro programma non ha risposto al seme; la mano non conta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The other program declared what its hand does not hold; the hand is not scored</source>
        <translation>L&apos;altro programma ha dichiarato ciò che la sua mano non ha; la mano non conta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The other program exchanged cards it may not; the hand is not scored</source>
        <translation>L&apos;altro programma ha scambiato carte che non poteva prendere; la mano non conta</translation>
    </message>
    <message>
        <location filename="../src/net/frames.cpp" line="+42"/>
        <source>The other program sent a frame longer than any frame may be; the connection is closed</source>
        <translation>L&apos;altro programma ha inviato un messaggio più lungo di quanto sia permesso; la connessione è chiusa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection ended in the middle of a frame</source>
        <translation>La connessione si è interrotta a metà di un messaggio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The other program sent something that is not a frame of the game; the connection is closed</source>
        <translation>L&apos;altro programma ha inviato qualcosa che non è un messaggio del gioco; la connessione è chiusa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The other program speaks another version of the game&apos;s protocol; the connection is closed</source>
        <translation>L&apos;altro programma usa un&apos;altra versione del protocollo del gioco; la connessione è chiusa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program at that address is not the table of the invitation; the connection is closed</source>
        <translation>Il programma a quell&apos;indirizzo non è il tavolo dell&apos;invito; la connessione è chiusa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A frame arrived altered or repeated; the connection is closed</source>
        <translation>È arrivato un messaggio alterato o ripetuto; la connessione è chiusa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A frame of another match arrived; the connection is closed</source>
        <translation>È arrivato un messaggio di un altro incontro; la connessione è chiusa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A frame arrived out of order; the connection is closed</source>
        <translation>È arrivato un messaggio fuori ordine; la connessione è chiusa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The other program closed the connection</source>
        <translation>L&apos;altro programma ha chiuso la connessione</translation>
    </message>
    <message>
        <location filename="../src/front/qt_table_window.cpp" line="+257"/>
        <source>Quit in the middle of the hand? The hand is not scored; the match is kept as it stood after the last hand.</source>
        <translation>Uscire a metà della mano? La mano non viene contata; l’incontro resta com’era dopo l’ultima mano.</translation>
    </message>
    <message>
        <location filename="../src/front/qt_result_window.cpp" line="+52"/>
        <source>Rovagnolo — Scores</source>
        <translation>Rovagnolo — Punteggi</translation>
    </message>
    <message>
        <location filename="../src/front/qt_sheet_accessible.cpp" line="+113"/>
        <source>%1. Enter: Continua</source>
        <translation>%1. Invio: Continua</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Hand %1, %2</source>
        <translation>Mano %1, %2</translation>
    </message>
    <message>
        <location filename="../src/guidance/narration.cpp" line="+44"/>
        <source>%1 answers %2</source>
        <translation>%1 risponde %2</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>%1 cuts the %2</source>
        <translation>%1 taglia: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 deals</source>
        <translation>Dà le carte %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 declares %2</source>
        <translation>%1 dichiara %2</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>%1 leads</source>
        <translation>È in vantaggio %1</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>%1 leads %2</source>
        <translation>%1 apre con %2</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>%1 led %2: %3 to follow</source>
        <translation>%1 ha aperto con %2: si risponde a %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 played %2</source>
        <translation>%1 ha giocato %2</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>%1 plays %2</source>
        <translation>%1 gioca %2</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>%1 shows %2</source>
        <translation>%1 mostra %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 takes the last trick. Tricks: %2 %3, %4 %5</source>
        <translation>%1 prende l’ultima presa. Prese: %2 %3, %4 %5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 takes the trick. Tricks: %2 %3, %4 %5</source>
        <translation>%1 prende la presa. Prese: %2 %3, %4 %5</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1 wins it</source>
        <translation>La vince %1</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>%1: %2 %3, %4 %5</source>
        <translation>%1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>(raised)</source>
        <translation>(alzata)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Last trick, taken by %1: %2 %3, %4 %5</source>
        <translation>Ultima presa, di %1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>No hand has been scored yet</source>
        <translation>Nessuna mano è stata ancora contata</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No trick has been taken yet in this hand</source>
        <translation>In questa mano non c’è ancora stata nessuna presa</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>No trick is being played</source>
        <translation>Non si sta giocando nessuna presa</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Refused: White needs a hand without face cards</source>
        <translation>Rifiutato: Bianca vuole una mano senza figure</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Refused: lift as many pack cards as hand cards first</source>
        <translation>Rifiutato: alza prima tante carte del mazzetto quante della mano</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Refused: not that card now</source>
        <translation>Rifiutato: non questa carta ora</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Refused: raise the cards of your declaration first</source>
        <translation>Rifiutato: alza prima le carte della tua dichiarazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refused: the raised cards do not make that choice</source>
        <translation>Rifiutato: le carte alzate non fanno questa scelta</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Refused: you must follow %1</source>
        <translation>Rifiutato: devi rispondere a %1</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>The cards are dealt. %1</source>
        <translation>Le carte sono date. %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The hand is over. TOTAL: %1 %2, %3 %4. %5</source>
        <translation>La mano è finita. TOTALE: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>The pack is face up: %1</source>
        <translation>Il mazzo è scoperto: %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The table is empty: the trick is to be led</source>
        <translation>Il tavolo è vuoto: la presa è da aprire</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Your hand is empty</source>
        <translation>La tua mano è vuota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your hand: %1</source>
        <translation>La tua mano: %1</translation>
    </message>
    <message>
        <location line="-166"/>
        <source>first of honours, same suit,</source>
        <translation>prima degli onori, stesso seme,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>second of honours, straight</source>
        <translation>seconda degli onori, scala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>third of honours, tris or poker</source>
        <translation>terza degli onori, tris o poker</translation>
    </message>
    <message>
        <location filename="../src/front/qt_howto_window.cpp" line="+8"/>
        <source>Playing with a screen reader</source>
        <translation>Giocare con un lettore di schermo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a screen reader running, the game says everything that happens: the cut and who deals, the deal, each declaration and answer with its value, the cards shown, every card played, who takes each trick and how many tricks each has, and the result of the hand. A refusal says why. Four keys ask: C reads your hand by suit, T the trick on the table and the suit led, S the scores of the game, P the last trick. The result window reads as a table, with the line under it.</source>
        <translation>Con un lettore di schermo attivo il gioco dice tutto ciò che accade: il taglio e chi dà le carte, la distribuzione, ogni dichiarazione e risposta con il suo valore, le carte mostrate, ogni carta giocata, chi prende ogni presa e quante prese ha ciascuno, e il risultato della mano. Un rifiuto dice il perché. Quattro tasti chiedono: C legge la tua mano per seme, T la presa sul tavolo e il seme di apertura, S i punteggi della partita, P l’ultima presa. La finestra del risultato si legge come una tabella, con la riga sotto.</translation>
    </message>
    <message>
        <location filename="../src/front/qt_card_decks.cpp" line="+35"/>
        <source>%1 is a link out of the deck&apos;s folder</source>
        <translation>%1 è un collegamento che porta fuori dalla cartella del mazzo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 cannot be unpacked</source>
        <translation>%1 non si può decomprimere</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 unpacks to more than %2 MiB</source>
        <translation>%1 decompresso supera i %2 MiB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is damaged (it cannot be unpacked)</source>
        <translation>%1 è danneggiato (non si può decomprimere)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 names no deck and no SVG file of its folder</source>
        <translation>%1 non dà il nome di un mazzo e di un file SVG della sua cartella</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1 is not an SVG picture Qt can read</source>
        <translation>%1 non è un&apos;immagine SVG leggibile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has no picture &quot;%2&quot; for a card of the pack</source>
        <translation>%1 non ha l&apos;immagine &quot;%2&quot; di una carta del mazzo</translation>
    </message>
    <message>
        <location filename="../src/front/qt_look_dialog.cpp" line="+30"/>
        <source>The deck&apos;s own</source>
        <translation>Quello del mazzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot write the table&apos;s look file %1: %2; the look holds until the game ends.</source>
        <translation>Impossibile scrivere il file dell&apos;aspetto del tavolo %1: %2; la scelta vale fino alla fine del gioco.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+105"/>
        <source>the card deck &quot;%1&quot; is not installed</source>
        <translation>il mazzo &quot;%1&quot; non è installato</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Card deck and table</source>
        <translation>Carte e tavolo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(no other decks are installed)</source>
        <translation>(nessun altro mazzo è installato)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Card &amp;deck:</source>
        <translation>&amp;Mazzo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card &amp;back:</source>
        <translation>&amp;Dorso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Table:</source>
        <translation>&amp;Tavolo:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>This deck cannot be used: %1.</source>
        <translation>Questo mazzo non si può usare: %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The table&apos;s look file %1 holds no lines &quot;Card deck: …&quot;, &quot;Card back: …&quot; and &quot;Table: …&quot;; the game&apos;s own cards and the green cloth are used.</source>
        <translation>Il file dell&apos;aspetto del tavolo %1 non contiene le righe &quot;Card deck: …&quot;, &quot;Card back: …&quot; e &quot;Table: …&quot;; si usano le carte del gioco e il panno verde.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The chosen card deck cannot be used: %1. The game&apos;s own cards are used.</source>
        <translation>Il mazzo scelto non si può usare: %1. Si usano le carte del gioco.</translation>
    </message>
    <message>
        <location filename="../src/front/qt_table_menus.cpp" line="-21"/>
        <source>Card &amp;deck and table…</source>
        <translation>&amp;Carte e tavolo…</translation>
    </message>
    <message>
        <location filename="../src/base/table_words.cpp" line="+21"/>
        <source> to Aces</source>
        <translation> all&apos;Asso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tris of Aces</source>
        <translation>Tris di Assi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker of Aces</source>
        <translation>Poker di Assi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> to Seven</source>
        <translation> al Sette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tris of Seven</source>
        <translation>Tris di Sette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker of Seven</source>
        <translation>Poker di Sette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> to Eight</source>
        <translation> all&apos;Otto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tris of Eight</source>
        <translation>Tris di Otto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker of Eight</source>
        <translation>Poker di Otto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> to Nine</source>
        <translation> al Nove</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tris of Nine</source>
        <translation>Tris di Nove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker of Nine</source>
        <translation>Poker di Nove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> to Ten</source>
        <translation> al Dieci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tris of Ten</source>
        <translation>Tris di Dieci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker of Ten</source>
        <translation>Poker di Dieci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> to Jack</source>
        <translation> al Fante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tris of Jack</source>
        <translation>Tris di Fanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker of Jack</source>
        <translation>Poker di Fanti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> to Queen</source>
        <translation> alla Donna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tris of Queen</source>
        <translation>Tris di Donne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker of Queen</source>
        <translation>Poker di Donne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> to King</source>
        <translation> al Re</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tris of King</source>
        <translation>Tris di Re</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker of King</source>
        <translation>Poker di Re</translation>
    </message>
    <message numerus="yes">
        <location line="+34"/>
        <location filename="../src/rules/trick_rules.cpp" line="+48"/>
        <source>%n honors</source>
        <translation>
            <numerusform>%n onore</numerusform>
            <numerusform>%n onori</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/clicks/table_click.cpp" line="+82"/>
        <source>You have %1</source>
        <translation>Hai carte di %1: devi rispondere al seme.</translation>
    </message>
    <message>
        <location filename="../src/deal/dealer_choice.cpp" line="+67"/>
        <source>Dealer choice - Click on the pack</source>
        <translation>Scelta del mazziere - Fai clic sul mazzo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Repeat, please</source>
        <translation>Ripeti, per favore</translation>
    </message>
    <message>
        <location filename="../src/declarations/computer_decisions.cpp" line="+93"/>
        <location filename="../src/declarations/declaration_turns.cpp" line="+35"/>
        <source>1^ same suit %1</source>
        <translation>1^ stesso seme %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+96"/>
        <source> straight of %1</source>
        <translation>scala di %1</translation>
    </message>
    <message>
        <location line="-38"/>
        <location filename="../src/declarations/declaration_turns.cpp" line="+31"/>
        <source>Not enough %1</source>
        <translation>Non basta %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Equal %1</source>
        <translation>Pari %1</translation>
    </message>
    <message>
        <location filename="../src/declarations/declaration_turns.cpp" line="-28"/>
        <location line="+49"/>
        <source>straight of  %1</source>
        <translation>scala di %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Equal  %1</source>
        <translation>Pari %1</translation>
    </message>
    <message>
        <location filename="../src/declarations/user_input.cpp" line="+209"/>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../src/front/qt_command_line.cpp" line="+25"/>
        <source>Usage: rovagnolo [--help] [--version] [-display DISPLAY] [-geometry WxH+X+Y]
                 [-platform NAME] [-style NAME]
The Italian card game with declarations, played against the computer.

Options:
  -h, --help          Show this text and exit.
  -v, --version       Show the version and exit.
  -display DISPLAY    The X display to show the game on.
  -geometry WxH+X+Y   The table window&apos;s size and place.
  -platform NAME      The window system (such as xcb or offscreen).
  -style NAME         The widgets&apos; style (such as Fusion).
</source>
        <translation>Uso: rovagnolo [--help] [--version] [-display DISPLAY] [-geometry LxA+X+Y]
               [-platform NOME] [-style NOME]
Il gioco di carte italiano con le dichiarazioni, contro il computer.

Opzioni:
  -h, --help          Mostra questo testo ed esce.
  -v, --version       Mostra la versione ed esce.
  -display DISPLAY    Il display X su cui mostrare il gioco.
  -geometry LxA+X+Y   La dimensione e la posizione della finestra del tavolo.
  -platform NOME      Il sistema di finestre (come xcb o offscreen).
  -style NOME         Lo stile dei controlli (come Fusion).
</translation>
    </message>
    <message>
        <location filename="../src/help/help_texts.cpp" line="+35"/>
        <source>The Rovagnolo is played with 32 French cards: Ace, King, Queen, Jack, Ten, Nine, Eight and Seven in each of the four suits. Their value decreases in this order, from the Ace down to the Seven. In the declarations the Ace counts 11 points, King, Queen and Jack 10 each, and the other cards their face value.</source>
        <translation>Il Rovagnolo si gioca con 32 carte francesi: Asso, Re, Donna, Fante, Dieci, Nove, Otto e Sette in ciascuno dei quattro semi. Il loro valore scende in quest&apos;ordine, dall&apos;Asso fino al Sette. Nelle dichiarazioni l&apos;Asso conta 11 punti, Re, Donna e Fante 10 ciascuno e le altre carte il loro valore nominale.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One player is the dealer. He deals 12 covered cards to each player, then lays the remaining 8 on the table as a pack of 5 covered cards over the other 3. The players sort their cards by suit. The other player is the adversary of the dealer. After every hand the deal passes to the other player.</source>
        <translation>Uno dei giocatori è il mazziere. Distribuisce 12 carte coperte a ciascun giocatore, poi posa sul tavolo le 8 rimaste: un mazzetto di 5 carte coperte sopra le altre 3. I giocatori ordinano le carte per seme. L&apos;altro giocatore è l&apos;avversario del mazziere. Dopo ogni mano il mazzo passa all&apos;altro giocatore.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Before the play the adversary of the dealer makes a declaration and the dealer answers it. The declarations are, in order, &quot;White&quot; and the &quot;First&quot;, &quot;Second&quot; and &quot;Third&quot; of &quot;Honors&quot;; in each hand the adversary chooses one of them. For each, the players compare their cards and mark the scores as told below.</source>
        <translation>Prima del gioco l&apos;avversario del mazziere fa una dichiarazione e il mazziere risponde. Le dichiarazioni sono, in ordine, &quot;Bianco&quot; e la &quot;prima&quot;, la &quot;seconda&quot; e la &quot;terza&quot; degli &quot;onori&quot;; in ogni mano l&apos;avversario ne sceglie una. Per ciascuna i giocatori confrontano le carte e segnano i punti come spiegato più avanti.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Then the play begins. The adversary of the dealer plays a card. The dealer must answer in the same suit whenever he can and try to take; with no card of that suit he may play any card, but it cannot take. The higher card of the suit always wins the trick, and the winner marks a point. The adversary leads all twelve tricks of the hand. The last trick is worth 2 points; they always go to the adversary of the dealer.</source>
        <translation>Poi comincia il gioco. L&apos;avversario del mazziere gioca una carta. Il mazziere deve rispondere al seme ogni volta che può e cercare di prendere; se non ha carte di quel seme può giocare una carta qualsiasi, ma questa non prende. Vince sempre la presa la carta più alta del seme, e chi la vince segna un punto. L&apos;avversario esce a tutte le dodici prese della mano. L&apos;ultima presa vale 2 punti; vanno sempre all&apos;avversario del mazziere.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At the end of the hand the player who has taken more than 12 cards gains &quot;the cards&quot;, 10 points. Who makes all the tricks marks 40 points. A player who reaches 30 points with the tricks while the other is still at 0 says &quot;picca&quot; and marks 30 more. A player who totals exactly 30 points with the declarations while the other is still at 0 with the tricks says &quot;ripicca&quot; and marks 60 more. Both counts run over the whole match.</source>
        <translation>Alla fine della mano il giocatore che ha preso più di 12 carte guadagna &quot;le carte&quot;, 10 punti. Chi fa tutte le prese segna 40 punti. Il giocatore che arriva a 30 punti con le prese mentre l&apos;altro è ancora a 0 dice &quot;picca&quot; e segna altri 30 punti. Il giocatore che totalizza esattamente 30 punti con le dichiarazioni mentre l&apos;altro è ancora a 0 con le prese dice &quot;ripicca&quot; e segna altri 60 punti. Entrambi i conteggi valgono per tutto l&apos;incontro.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The first to gain 150 points or more wins, as long as the two scores differ. Normally &quot;Game&quot;, &quot;Return Game&quot; and &quot;Final Game&quot; are played; the Final Game is needed only when the first two are won by different players, and it is won by the first to gain 220 points or more.</source>
        <translation>Vince il primo che arriva a 150 punti o più, purché i due punteggi siano diversi. Di solito si giocano la &quot;Partita&quot;, la &quot;Rivincita&quot; e la &quot;Bella&quot;; la Bella serve solo se le prime due le hanno vinte giocatori diversi, e la vince il primo che arriva a 220 punti o più.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WHITE</source>
        <translation>BIANCO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A player whose hand holds no face cards (no Jack, Queen or King; the Ace is not a face card) can declare &quot;White&quot;. The adversary declares it, shows his cards and marks 10 points; then he discards 1 to 5 cards and replaces them with cards of the pack of 5. The dealer may then also declare &quot;White&quot; and mark 10 points before exchanging, but he may not take the cards discarded by the adversary: he takes what is left of the pack of 5 or, if nothing is left, he is limited to the pack of 3. A dealer who holds face cards answers &quot;Ok&quot;.</source>
        <translation>Il giocatore che non ha figure in mano (né Fante, né Donna, né Re; l&apos;Asso non è una figura) può dichiarare &quot;Bianco&quot;. L&apos;avversario lo dichiara, mostra le carte e segna 10 punti; poi scarta da 1 a 5 carte e le sostituisce con carte del mazzetto da 5. Il mazziere può allora dichiarare anche lui &quot;Bianco&quot; e segnare 10 punti prima di scambiare, ma non può prendere le carte scartate dall&apos;avversario: prende ciò che resta del mazzetto da 5 o, se non resta nulla, deve limitarsi al mazzetto da 3. Il mazziere che ha figure risponde &quot;Buono&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>FIRST OF HONORS: THE SAME SUIT</source>
        <translation>PRIMA DEGLI ONORI: LO STESSO SEME</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The adversary adds up the points of his strongest suit (Ace 11; King, Queen and Jack 10; the others their face value) and declares the sum, for example 45, without naming the suit. The dealer answers:</source>
        <translation>L&apos;avversario somma i punti del suo seme più forte (Asso 11; Re, Donna e Fante 10; le altre carte il loro valore nominale) e dichiara la somma, per esempio 45, senza dire il seme. Il mazziere risponde:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;Ok&quot; if he has no suit with a higher sum: the adversary shows the cards of his suit and marks 1 point for each of them;</source>
        <translation>&quot;Buono&quot; se non ha un seme con una somma più alta: l&apos;avversario mostra le carte del suo seme e segna 1 punto per ciascuna;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Equal&quot; if he has a suit with the same sum: both players show their suit and nobody marks;</source>
        <translation>&quot;Pari&quot; se ha un seme con la stessa somma: entrambi i giocatori mostrano il loro seme e nessuno segna;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Not enough&quot; if he has a suit with a higher sum: the dealer shows his suit and marks 1 point for each of its cards.</source>
        <translation>&quot;Non basta&quot; se ha un seme con una somma più alta: il mazziere mostra il suo seme e segna 1 punto per ciascuna delle sue carte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SECOND OF HONORS: THE STRAIGHT</source>
        <translation>SECONDA DEGLI ONORI: LA SCALA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A straight is a run of cards of one suit that follow each other in the order Seven, Eight, Nine, Ten, Jack, Queen, King; the Ace does not join a straight. The adversary declares the length of his longest straight and its highest card, for example &quot;four to the King&quot;, which means King, Queen, Jack and Ten of one suit. The dealer answers &quot;Ok&quot;, &quot;Equal&quot; or &quot;Not enough&quot;. Who holds the longer straight shows it and marks: 3 cards 3 points, 4 cards 4, 5 cards 5, 6 cards 16, 7 cards 17 (the 18 points of 8 cards cannot be reached without the Ace). Between two straights of equal length the one with the higher top card wins; if the top cards are equal too, it is a draw and nobody marks. Only the straight that wins is marked; other straights in the same hand bring no points.</source>
        <translation>Una scala è una sequenza di carte dello stesso seme che si seguono nell&apos;ordine Sette, Otto, Nove, Dieci, Fante, Donna, Re; l&apos;Asso non entra in scala. L&apos;avversario dichiara la lunghezza della sua scala più lunga e la sua carta più alta, per esempio &quot;quattro al Re&quot;, cioè Re, Donna, Fante e Dieci dello stesso seme. Il mazziere risponde &quot;Buono&quot;, &quot;Pari&quot; o &quot;Non basta&quot;. Chi ha la scala più lunga la mostra e segna: 3 carte 3 punti, 4 carte 4, 5 carte 5, 6 carte 16, 7 carte 17 (i 18 punti di 8 carte non si possono raggiungere senza l&apos;Asso). Tra due scale della stessa lunghezza vince quella con la carta più alta; se anche le carte più alte sono uguali, è pari e nessuno segna. Si segna solo la scala che vince; le altre scale della stessa mano non danno punti.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>THIRD OF HONORS: TRIS OR POKER</source>
        <translation>TERZA DEGLI ONORI: TRIS O POKER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A tris is three cards of the same value, a poker four, made of cards above the Nine: Tens, Jacks, Queens, Kings or Aces. The adversary declares whether he holds a tris or a poker, without saying of which cards. The dealer says &quot;Ok&quot; if he has no such arrangement, otherwise &quot;Show&quot;. The adversary always shows his cards. A poker is worth 14 points, a tris 3, and a poker beats a tris. If both players hold the same arrangement, the one of higher value wins and marks the points.</source>
        <translation>Un tris è formato da tre carte dello stesso valore, un poker da quattro, con carte superiori al Nove: Dieci, Fanti, Donne, Re o Assi. L&apos;avversario dichiara se ha un tris o un poker, senza dire di quali carte. Il mazziere dice &quot;Buono&quot; se non ha una combinazione del genere, altrimenti &quot;Mostra&quot;. L&apos;avversario mostra sempre le sue carte. Il poker vale 14 punti, il tris 3, e il poker batte il tris. Se entrambi i giocatori hanno la stessa combinazione, vince e segna i punti quella di valore più alto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>DECLARATIONS OF Dealer</source>
        <translation>DICHIARAZIONI del mazziere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The adversary of Dealer, the first to play, can declare:</source>
        <translation>L&apos;avversario del mazziere, che è di mano, può dichiarare:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;White&apos;        - He does not have any face cards in hand. Shows the cards. </source>
        <translation>&apos;Bianco&apos;        - Non ha figure in mano. Mostra le carte. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks 10 points. Swaps the cards with 5 cards pack.</source>
        <translation>Segna 10 punti. Scambia carte con il mazzetto da cinque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;1^ of Honors&apos; - Choose the more strong suit. Declare the sum of the points without specifying the suit</source>
        <translation>&apos;1^ degli onori&apos; - Sceglie il seme più forte e ne dichiara la somma dei punti senza dire quale seme sia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;2^ of Honors&apos; - Declare a straight specifying the higher card Ex: 4 to Queen</source>
        <translation>&apos;2^ degli onori&apos; - Dichiara una scala con la sua carta più alta, per esempio: 4 alla Donna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;3^ of Honors&apos; - Declare Tris or Poker with cards superior to 9 without specifying the value of the cards</source>
        <translation>&apos;3^ degli onori&apos; - Dichiara tris o poker di carte superiori al 9 senza dire di quali carte</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+25"/>
        <source>Ace = 11</source>
        <translation>Asso = 11</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>King, Queen and Jack = 10</source>
        <translation>Re, Donna e Fante = 10</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>7, 8, 9, 10 = nominal value</source>
        <translation>7, 8, 9, 10 = valore nominale</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>If the adversary declared: White,</source>
        <translation>Se l&apos;avversario ha dichiarato Bianco,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Dealer can declare White he too and marks 10 points. </source>
        <translation>anche il mazziere può dichiarare Bianco e segna 10 punti. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>He can swap cards but cannot take those discarded from the adversary</source>
        <translation>Può scambiare carte, ma non può prendere quelle scartate dall&apos;avversario:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>he can take the remaining of the first 5 cards pack: if there are not any, </source>
        <translation>prende ciò che resta del mazzetto da cinque; se non ne resta nessuna, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>he must be limited to the 3 cards pack. </source>
        <translation>deve limitarsi al mazzetto da tre. </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1^ Declaration di Honors</source>
        <translation>1^ dichiarazione degli onori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dealer can replay:</source>
        <translation>Il mazziere può rispondere:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  -Ok: if he does not have cards of a single suit whose sum is higher.</source>
        <translation>  -Buono: se non ha carte di un solo seme con una somma più alta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   The adversary shows the cards of prechosen suit and marks 1 point for each card</source>
        <translation>   L&apos;avversario mostra le carte del seme scelto e segna 1 punto per ogni carta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  -Equal : if he has cards of a single suit whose sum is equal to that one declared from the adversary. .</source>
        <translation>  -Pari: se ha carte di un solo seme con la stessa somma dichiarata dall&apos;avversario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   Both players show the cards of prechosen suit and nobody marks points.</source>
        <translation>   Entrambi mostrano le carte del seme scelto e nessuno segna punti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  -Not enough: he has cards of a single suit whose sum is higher</source>
        <translation>  -Non basta: se ha carte di un solo seme con una somma più alta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>2^ Declaration of Honors</source>
        <translation>2^ dichiarazione degli onori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dealer can only replay: &apos;Ok&apos; or &apos;Equal&apos; or &apos; Not enough&apos;.</source>
        <translation>Il mazziere può rispondere solo &apos;Buono&apos;, &apos;Pari&apos; o &apos;Non basta&apos;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who has the longer straight shows the cards and marks the points :</source>
        <translation>Chi ha la scala più lunga mostra le carte e segna i punti:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   straight of 8 carte = 18 punti</source>
        <translation>   scala di 8 carte = 18 punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   straight of 7 carte = 17 punti</source>
        <translation>   scala di 7 carte = 17 punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   straight of 6 carte = 16 punti</source>
        <translation>   scala di 6 carte = 16 punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   straight of 5 carte =  5 punti</source>
        <translation>   scala di 5 carte =  5 punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   straight of 4 carte =  4 punti</source>
        <translation>   scala di 4 carte =  4 punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   straight of 3 carte =  3 punti</source>
        <translation>   scala di 3 carte =  3 punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Between two Straights  that have the same number of cards wins that one with the higher card</source>
        <translation>Tra due scale con lo stesso numero di carte vince quella con la carta più alta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>If the players are in a draw, nobody marks points</source>
        <translation>Se i giocatori sono pari, nessuno segna punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who gains this declaration, marks points also for the smaller Straights that has in hand. </source>
        <translation>Chi vince questa dichiarazione segna anche le scale più corte che ha in mano. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3^ Declaration of Honors</source>
        <translation>3^ dichiarazione degli onori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dealer can only replay: &apos;Ok&apos; or &apos;Show&apos;</source>
        <translation>Il mazziere può rispondere solo &apos;Buono&apos; o &apos;Mostra&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In any case the adversary shows the cards</source>
        <translation>In ogni caso l&apos;avversario mostra le carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tris is worth 3 points</source>
        <translation>Il tris vale 3 punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker is worth 14 points</source>
        <translation>Il poker vale 14 punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If the dealer has the same arrangement, wins who has higher value of the cards and marks the points</source>
        <translation>Se il mazziere ha la stessa combinazione, vince e segna i punti chi ha le carte di valore più alto</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Free software under the MIT licence</source>
        <translation>Software libero con licenza MIT</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>by</source>
        <translation>di</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DECLARATIONS Adversary of Dealer</source>
        <translation>DICHIARAZIONI dell&apos;avversario del mazziere</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no dealer help for item %1.</source>
        <translation>Non c&apos;è un aiuto del mazziere per la voce %1.</translation>
    </message>
    <message>
        <location filename="../src/rules/hand_scoring.h" line="+18"/>
        <source>HONORS</source>
        <translation>ONORI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CARDS</source>
        <translation>CARTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ALL</source>
        <translation>TUTTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POINTS</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LAST</source>
        <translation>ULTIMA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PICCA</source>
        <translation>PICCA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RIPICCA</source>
        <translation>RIPICCA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOTAL</source>
        <translation>TOTALE</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/rules/trick_rules.cpp" line="+3"/>
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 points</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1  +    %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Abandon this match? It counts as lost in the statistics.</source>
        <translation>Abbandonare questo incontro? Nelle statistiche conta come perso.</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 incontro</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 incontri</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 mano</translation>
    </message>
    <message>
        <source>%1 hands</source>
        <translation>%1 mani</translation>
    </message>
    <message>
        <source>Played by the demo, counted apart: %1, %2.</source>
        <translation>Giocati dalla dimostrazione, contati a parte: %1, %2.</translation>
    </message>
    <message>
        <source>Answer %1&apos;s White: choose Ok, or White if your hand is White too.</source>
        <translation>Rispondi al Bianco di %1: scegli Buono, oppure Bianco se anche la tua mano è bianca.</translation>
    </message>
    <message>
        <source>Answer %1&apos;s declaration: choose Ok, or raise cards of one suit and choose Equal or Not enough.</source>
        <translation>Rispondi alla dichiarazione di %1: scegli Buono, oppure alza carte di un solo seme e scegli Pari o Non basta.</translation>
    </message>
    <message>
        <source>Answer %1&apos;s straight: choose Ok, or raise a better straight and choose Show (Equal for one as good).</source>
        <translation>Rispondi alla scala di %1: scegli Buono, oppure alza una scala migliore e scegli Mostra (Pari per una uguale).</translation>
    </message>
    <message>
        <source>Answer %1&apos;s declaration: choose Ok, or raise your set and choose Show.</source>
        <translation>Rispondi alla dichiarazione di %1: scegli Buono, oppure alza il tuo tris o poker e scegli Mostra.</translation>
    </message>
    <message>
        <source>Answer %1&apos;s declaration: choose your answer in the list.</source>
        <translation>Rispondi alla dichiarazione di %1: scegli la risposta nell&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 is dealing.</source>
        <translation>%1 sta distribuendo le carte.</translation>
    </message>
    <message>
        <source>You are dealing.</source>
        <translation>Stai distribuendo tu le carte.</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Molto alta</translation>
    </message>
    <message>
        <source>S&amp;kip animations</source>
        <translation>Sal&amp;ta le animazioni</translation>
    </message>
    <message>
        <source>%1 %2 · %3 %4 · %5 to %6</source>
        <translation>%1 %2 · %3 %4 · %5 a %6</translation>
    </message>
    <message>
        <source>%1 – %2, to %3</source>
        <translation>%1 – %2, a %3</translation>
    </message>
    <message>
        <source>holds no three lines &quot;Very high rate: Yes|No&quot;, &quot;Skip animations: Yes|No&quot; and &quot;Show the score: Yes|No&quot;</source>
        <translation>non contiene le tre righe &quot;Very high rate: Yes|No&quot;, &quot;Skip animations: Yes|No&quot; e &quot;Show the score: Yes|No&quot;</translation>
    </message>
    <message>
        <source>Table options&apos; file %1: %2; the table plays and shows as it was designed, with the score shown.</source>
        <translation>File delle opzioni del tavolo %1: %2; il tavolo gioca e si presenta come progettato, con il punteggio in vista.</translation>
    </message>
    <message>
        <source>Cannot write the table options&apos; file %1: %2; the choice holds until the game ends.</source>
        <translation>Impossibile scrivere il file delle opzioni del tavolo %1: %2; la scelta vale fino alla fine del gioco.</translation>
    </message>
    <message>
        <source>Show the sc&amp;ore on the table</source>
        <translation>Mostra il &amp;punteggio sul tavolo</translation>
    </message>
    <message>
        <source>Last trick</source>
        <translation>Ultima presa</translation>
    </message>
    <message>
        <source>Demo — press any key</source>
        <translation>Dimostrazione — premi un tasto qualsiasi</translation>
    </message>
    <message>
        <source>Lead it: no card still out beats it in %1.</source>
        <translation>Gioca questa: nessuna carta ancora in giro la batte a %1.</translation>
    </message>
    <message>
        <source>Lead low in %1, to draw out the higher cards.</source>
        <translation>Apri basso a %1, per far uscire le carte più alte.</translation>
    </message>
    <message>
        <source>Lead from %1: it keeps your stronger cards for later.</source>
        <translation>Apri a %1: tieni le carte più forti per dopo.</translation>
    </message>
    <message>
        <source>You have no %1: give the card you need least.</source>
        <translation>Non hai %1: dai la carta che ti serve meno.</translation>
    </message>
    <message>
        <source>Take the trick: this card beats the one led.</source>
        <translation>Prendi la presa: questa carta batte quella giocata.</translation>
    </message>
    <message>
        <source>Keep your higher %1 for later: this trick is not worth them.</source>
        <translation>Tieni le tue %1 più alte per dopo: questa presa non le vale.</translation>
    </message>
    <message>
        <source>Play low: no card of yours takes this trick.</source>
        <translation>Gioca basso: nessuna tua carta prende questa presa.</translation>
    </message>
    <message>
        <source>Declare White: your hand has no Jack, Queen or King.</source>
        <translation>Dichiara Bianco: la tua mano non ha Fanti, Donne né Re.</translation>
    </message>
    <message>
        <source>Declare your set: it scores the most.</source>
        <translation>Dichiara il tuo tris o poker: vale di più.</translation>
    </message>
    <message>
        <source>Declare your straight: it scores the most.</source>
        <translation>Dichiara la tua scala: vale di più.</translation>
    </message>
    <message>
        <source>Declare your %1: they make %2.</source>
        <translation>Dichiara le tue %1: fanno %2.</translation>
    </message>
    <message>
        <source>White: your hand is White too.</source>
        <translation>Bianco: anche la tua mano è bianca.</translation>
    </message>
    <message>
        <source>Ok: your hand is not White.</source>
        <translation>Buono: la tua mano non è bianca.</translation>
    </message>
    <message>
        <source>Ok: no suit of yours makes %1.</source>
        <translation>Buono: nessun tuo seme fa %1.</translation>
    </message>
    <message>
        <source>Equal: your %1 make %2, as much.</source>
        <translation>Pari: le tue %1 fanno %2, altrettanto.</translation>
    </message>
    <message>
        <source>Not enough: your %1 make %2 against %3.</source>
        <translation>Non basta: le tue %1 fanno %2 contro %3.</translation>
    </message>
    <message>
        <source>Show: your straight beats it.</source>
        <translation>Mostra: la tua scala la batte.</translation>
    </message>
    <message>
        <source>Equal: your straight is as good.</source>
        <translation>Pari: la tua scala la vale.</translation>
    </message>
    <message>
        <source>Ok: no straight of yours beats it.</source>
        <translation>Buono: nessuna tua scala la batte.</translation>
    </message>
    <message>
        <source>Show: your set beats it.</source>
        <translation>Mostra: il tuo tris o poker lo batte.</translation>
    </message>
    <message>
        <source>Ok: no set of yours beats it.</source>
        <translation>Buono: nessun tuo tris o poker lo batte.</translation>
    </message>
    <message>
        <source>Keep your cards: no exchange gains.</source>
        <translation>Tieni le tue carte: nessuno scambio conviene.</translation>
    </message>
    <message>
        <source>Exchange the outlined cards: the pack&apos;s make your hand stronger.</source>
        <translation>Scambia le carte evidenziate: quelle del mazzetto rafforzano la tua mano.</translation>
    </message>
    <message>
        <source>&amp;Tricks taken beside the names</source>
        <translation>P&amp;rese accanto ai nomi</translation>
    </message>
    <message>
        <source>1 trick</source>
        <translation>1 presa</translation>
    </message>
    <message>
        <source>%1 tricks</source>
        <translation>%1 prese</translation>
    </message>
    <message>
        <source>Looking for tables on the local network…</source>
        <translation>Ricerca dei tavoli sulla rete locale…</translation>
    </message>
    <message>
        <source>No local tables: no Avahi daemon is running</source>
        <translation>Nessun tavolo sulla rete locale: il demone Avahi non è in esecuzione</translation>
    </message>
    <message>
        <source>Sp&amp;eak the game</source>
        <translation>&amp;Leggi il gioco ad alta voce</translation>
    </message>
    <message>
        <source>Speak the game: %1; the game plays on without the voice.</source>
        <translation>Leggi il gioco ad alta voce: %1; il gioco continua senza la lettura.</translation>
    </message>
    <message>
        <source>this program was built without speech</source>
        <translation>questo programma è stato compilato senza la sintesi vocale</translation>
    </message>
    <message>
        <source>no speech engine is installed</source>
        <translation>non è installato alcun motore di sintesi vocale</translation>
    </message>
    <message>
        <source>the speech engine reports: %1</source>
        <translation>il motore di sintesi vocale segnala: %1</translation>
    </message>
    <message>
        <source>a sentence did not end (is there an audio device?)</source>
        <translation>una frase non è finita (c&apos;è un dispositivo audio?)</translation>
    </message>
    <message>
        <source>the speech engine did not answer (is there an audio device?)</source>
        <translation>il motore di sintesi vocale non ha risposto (c&apos;è un dispositivo audio?)</translation>
    </message>
    <message>
        <source>holds no line &quot;Speak the game: Yes|No&quot;</source>
        <translation>non contiene la riga &quot;Speak the game: Yes|No&quot;</translation>
    </message>
    <message>
        <source>Speech file %1: %2; the game is not spoken aloud.</source>
        <translation>File della lettura ad alta voce: %2; il gioco non viene letto ad alta voce.</translation>
    </message>
    <message>
        <source>Cannot write the speech file %1: %2; the choice holds until the game ends.</source>
        <translation>Impossibile scrivere il file della lettura ad alta voce: %2; la scelta vale fino alla fine del gioco.</translation>
    </message>
    <message>
        <source>One more key, R, says the last sentence again. Where the screen reader does not speak what happens away from the focus, &quot;Options&quot; › &quot;Speak the game&quot; has the game say it aloud itself, through the desktop&apos;s speech engine and in the game&apos;s language; a refusal cuts in at once. It is off until you turn it on.</source>
        <translation>Un altro tasto, R, ripete l’ultima frase. Dove il lettore di schermo non legge ciò che accade lontano dal punto attivo, &quot;Opzioni&quot; › &quot;Leggi il gioco ad alta voce&quot; fa leggere il gioco ad alta voce al programma stesso, con la sintesi vocale del desktop e nella lingua del gioco; un rifiuto interrompe subito la lettura. Resta spenta finché non la accendi.</translation>
    </message>
    <message>
        <source>Waiting for %1 to cut</source>
        <translation>In attesa che %1 tagli il mazzo</translation>
    </message>
    <message>
        <source>Waiting for %1 to shuffle</source>
        <translation>In attesa che %1 mescoli</translation>
    </message>
    <message>
        <source>Waiting for %1 to declare</source>
        <translation>In attesa che %1 dichiari</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer</source>
        <translation>In attesa che %1 risponda</translation>
    </message>
    <message>
        <source>Waiting for %1 to exchange</source>
        <translation>In attesa che %1 scambi le carte</translation>
    </message>
    <message>
        <source>Waiting for %1 to play</source>
        <translation>In attesa che %1 giochi</translation>
    </message>
    <message>
        <source>Waiting for %1 to check the hand</source>
        <translation>In attesa che %1 controlli la mano</translation>
    </message>
    <message>
        <source>Connection lost, reconnecting…</source>
        <translation>Connessione persa, riconnessione in corso…</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 ha lasciato la partita</translation>
    </message>
    <message>
        <source>A hand is not replayed in a match against a person.</source>
        <translation>In una partita contro una persona la mano non si ripete.</translation>
    </message>
    <message>
        <source>Play a person</source>
        <translation>Gioca con una persona</translation>
    </message>
    <message>
        <source>Play a &amp;person…</source>
        <translation>Gioca con una &amp;persona…</translation>
    </message>
    <message>
        <source>Host a table</source>
        <translation>Ospita un tavolo</translation>
    </message>
    <message>
        <source>any free port</source>
        <translation>una porta libera qualsiasi</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Ospita</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Your invitation:</source>
        <translation>Il tuo invito:</translation>
    </message>
    <message>
        <source>Give the other player this invitation. Across the internet, a host behind a home router must forward the port to this computer.</source>
        <translation>Dai questo invito all&apos;altro giocatore. Attraverso internet, chi ospita dietro un router di casa deve inoltrare la porta a questo computer.</translation>
    </message>
    <message>
        <source>Give the other player this invitation. Across the internet, a host behind a home router must forward TCP port %1 to this computer.</source>
        <translation>Dai questo invito all&apos;altro giocatore. Attraverso internet, chi ospita dietro un router di casa deve inoltrare la porta TCP %1 a questo computer.</translation>
    </message>
    <message>
        <source>Join a table</source>
        <translation>Unisciti a un tavolo</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unisciti</translation>
    </message>
    <message>
        <source>&amp;Invitation:</source>
        <translation>&amp;Invito:</translation>
    </message>
    <message>
        <source>Local tables:</source>
        <translation>Tavoli locali:</translation>
    </message>
    <message>
        <source>No local tables found</source>
        <translation>Nessun tavolo locale trovato</translation>
    </message>
    <message>
        <source>&amp;Start the match</source>
        <translation>&amp;Avvia la partita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cannot host a table on port %1: %2</source>
        <translation>Impossibile ospitare un tavolo sulla porta %1: %2</translation>
    </message>
    <message>
        <source>Waiting for the other player…</source>
        <translation>In attesa dell&apos;altro giocatore…</translation>
    </message>
    <message>
        <source>This is not an invitation: it reads rovagnolo://ADDRESS:PORT/FINGERPRINT.</source>
        <translation>Questo non è un invito: si scrive rovagnolo://INDIRIZZO:PORTA/IMPRONTA.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>You play against %1.</source>
        <translation>Giochi contro %1.</translation>
    </message>
    <message>
        <source>The connection did not come back in %1 seconds; the match ends</source>
        <translation>La connessione non è tornata entro %1 secondi; la partita finisce</translation>
    </message>
    <message>
        <source>No table answers at this invitation&apos;s address</source>
        <translation>Nessun tavolo risponde all&apos;indirizzo di questo invito</translation>
    </message>
</context>
</TS>
