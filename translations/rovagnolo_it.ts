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
        <location line="+17"/>
        <source>&amp;Statistics…</source>
        <translation>&amp;Statistiche…</translation>
    </message>
    <message>
        <location line="+9"/>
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
        <translation>non un file normale</translation>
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
        <location filename="../app/main.cpp" line="+93"/>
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
        <location filename="../src/hand/hand_driver.cpp" line="+89"/>
        <location filename="../src/scoring/match_keeping.cpp" line="+166"/>
        <source>Cannot write the deal file: %1; the last hand cannot be replayed.</source>
        <translation>Impossibile scrivere il file della distribuzione: %1; l&apos;ultima mano non potrà essere rigiocata.</translation>
    </message>
    <message>
        <location filename="../src/options/computer_option.cpp" line="+39"/>
        <source>holds neither Classic nor Expert</source>
        <translation>non contiene né Classic né Expert</translation>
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
        <location filename="../src/scoring/result.cpp" line="+204"/>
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
        <location line="+49"/>
        <source>How to play here</source>
        <translation>Come si gioca qui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This window explains the table step by step. It may stay open while you play: the game goes on beside it. Every picture is drawn by the game itself, from a few fixed hands.</source>
        <translation>Questa finestra spiega il tavolo passo per passo. Può restare aperta mentre giochi: la partita continua accanto. Ogni immagine è disegnata dal gioco stesso, a partire da alcune mani fisse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1. The cut</source>
        <translation>1. Il taglio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A match starts with the choice of the dealer. Click the covered pack in the middle of the table twice: the first card goes to the computer, the second to you. The higher card deals (King highest, Ace lowest); equal cards are cut again. Here the computer has cut, and the pack waits for your click.</source>
        <translation>Una partita comincia con la scelta del mazziere. Fai clic due volte sul mazzo coperto in mezzo al tavolo: la prima carta va al computer, la seconda a te. La carta più alta dà le carte (il Re è la più alta, l&apos;Asso la più bassa); a carte uguali si taglia di nuovo. Qui il computer ha tagliato e il mazzo aspetta il tuo clic.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>2. Your declaration</source>
        <translation>2. La tua dichiarazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each player gets twelve cards; eight stay on the table as a pack of five over a pack of three. The player who does not deal, the adversary, declares first and leads every trick.</source>
        <translation>Ogni giocatore riceve dodici carte; otto restano sul tavolo, un mazzetto di cinque sopra uno di tre. Il giocatore che non fa le carte, l&apos;avversario, dichiara per primo ed esce a ogni presa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When you declare, the list appears right of your hand. For a suit&apos;s sum, a straight or a tris or poker, first click the cards that make it: each one rises, and a second click lowers it. Then click the entry in the list. Here the five Clubs stand raised for &quot;1^ same suit&quot;.</source>
        <translation>Quando dichiari, l&apos;elenco compare a destra della tua mano. Per la somma di un seme, una scala o un tris o poker, fai prima clic sulle carte che li formano: ognuna si alza, e un secondo clic la riabbassa. Poi fai clic sulla voce dell&apos;elenco. Qui le cinque carte di Fiori sono alzate per &quot;1^ same suit&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A choice your cards do not support is refused with a beep, and the list waits again. &quot;Help&quot; › &quot;Adversary&quot; explains each declaration.</source>
        <translation>Una scelta che le tue carte non sostengono viene rifiutata con un segnale acustico e l&apos;elenco attende di nuovo. &quot;Help&quot; › &quot;Adversary&quot; spiega ogni dichiarazione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3. An exchange after &quot;White&quot;</source>
        <translation>3. Uno scambio dopo &quot;White&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With no Jack, Queen or King in your hand you may declare &quot;White&quot;: it scores 10 and the pack turns face up. Click the cards of your hand you want to give away and as many cards of the pack, so that the same number stands raised in both, then click the red &quot;OK&quot; right of your hand. Here three Sevens go for two Kings and a Queen.</source>
        <translation>Senza Fante, Donna né Re in mano puoi dichiarare &quot;White&quot;: vale 10 e il mazzetto si scopre. Fai clic sulle carte della tua mano che vuoi cedere e su altrettante carte del mazzetto, così che in entrambi ne sia alzato lo stesso numero, poi fai clic sull&apos;&quot;OK&quot; rosso a destra della tua mano. Qui tre Sette vengono cambiati con due Re e una Donna.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>4. An answer</source>
        <translation>4. Una risposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When you deal, the computer declares first, and its box at the top shows what it declared. The list then offers only the answers that fit; the others read &quot;-----&quot;. To answer &quot;Equal&quot; or &quot;Not enough&quot; to a suit&apos;s sum, first raise the cards of your suit, as the six Spades here, then click the answer. &quot;Ok&quot; needs no cards; &quot;Show&quot; against a tris or poker needs your own set raised, and against the Expert&apos;s straight a better straight of your own. &quot;Help&quot; › &quot;Dealer&quot; explains each answer.</source>
        <translation>Quando fai tu le carte, il computer dichiara per primo e la sua casella in alto mostra che cosa ha dichiarato. L&apos;elenco offre allora solo le risposte possibili; le altre mostrano &quot;-----&quot;. Per rispondere &quot;Equal&quot; o &quot;Not enough&quot; alla somma di un seme, alza prima le carte del tuo seme, come qui le sei carte di Picche, poi fai clic sulla risposta. &quot;Ok&quot; non richiede carte; &quot;Show&quot; contro un tris o poker richiede il tuo gruppo alzato, e contro la scala dell&apos;Esperto una tua scala migliore. &quot;Help&quot; › &quot;Dealer&quot; spiega ogni risposta.</translation>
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
        <translation>Dopo la dodicesima presa la finestra del risultato mostra la tabella dei punti della partita. Il suo menu &quot;Partita&quot; contiene &quot;Continua&quot; per la mano seguente, &quot;Ripeti ultima mano&quot; per giocare di nuovo le stesse carte e &quot;Nuova Partita&quot; per una nuova partita; &quot;Esci&quot; chiude il gioco. Un gioco finisce a 150 punti (la bella a 220) quando i punteggi sono diversi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From the keyboard</source>
        <translation>Dalla tastiera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right move along your hand (and along the pack during an exchange), Space raises or lowers the card, and Enter plays it in a trick. Tab moves to the declaration list, where Up, Down and Enter choose. O confirms an exchange; Enter or Space cuts the pack. In the result window Enter is &quot;Continua&quot; and F2 &quot;Nuova Partita&quot;, where the window offers it. F1 opens this window, Escape closes a message box and H asks for a hint.</source>
        <translation>Sinistra e Destra si muovono lungo la tua mano (e lungo il mazzetto durante uno scambio), Spazio alza o abbassa la carta e Invio la gioca in una presa. Tab passa all&apos;elenco delle dichiarazioni, dove Su, Giù e Invio scelgono. O conferma uno scambio; Invio o Spazio tagliano il mazzo. Nella finestra dei risultati Invio è &quot;Continua&quot; e F2 &quot;Nuova Partita&quot;, dove la finestra lo permette. F1 apre questa finestra, Esc chiude un messaggio e H chiede un suggerimento.</translation>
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
        <location filename="../src/front/qt_statistics_window.cpp" line="+44"/>
        <location line="+175"/>
        <location line="+14"/>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="-178"/>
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
        <location line="+1"/>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return game</source>
        <translation>Rivincita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final game</source>
        <translation>Bella</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <translation>a punti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You answered</source>
        <translation>Risposte da te</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>held</source>
        <translation>tenute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1^ same suit</source>
        <translation>1^ stesso seme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2^ straight</source>
        <translation>2^ scala</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3^ tris or poker</source>
        <translation>3^ tris o poker</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scored: the declaration won honours. Held: the computer&apos;s declaration won no more honours than you did.</source>
        <translation>A punti: la dichiarazione ha dato onori. Tenute: la dichiarazione del computer non ha dato più onori dei tuoi.</translation>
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
        <location line="+79"/>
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
        <translation>Impossibile salvare la partita: %1; non potrà essere ripresa al prossimo avvio.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The saved match cannot be resumed (%1). It is kept as %2; a new match starts.</source>
        <translation>La partita salvata non può essere ripresa (%1). È conservata come %2; inizia una nuova partita.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The saved match cannot be resumed (%1), and it cannot be moved aside: %2. A new match starts.</source>
        <translation>La partita salvata non può essere ripresa (%1) e non può essere messa da parte: %2. Inizia una nuova partita.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is not a saved match of this game</source>
        <translation>non è una partita salvata di questo gioco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it was saved by another version of the game</source>
        <translation>è stata salvata da un&apos;altra versione del gioco</translation>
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
        <translation>Impossibile rimuovere la partita salvata: %1.</translation>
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
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Queen</source>
        <translation>Donna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/guidance/guidance_line.cpp" line="+16"/>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/guidance/guidance_line.cpp" line="+1"/>
        <source>Diamonds</source>
        <translation>Quadri</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/guidance/guidance_line.cpp" line="+0"/>
        <source>Clubs</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/guidance/guidance_line.cpp" line="+1"/>
        <source>Spades</source>
        <translation>Picche</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <translation>%1, nel mazzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, raised</source>
        <translation>%1, alzata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The card table</source>
        <translation>Il tavolo da gioco</translation>
    </message>
    <message>
        <location filename="../src/guidance/guidance_line.cpp" line="+23"/>
        <source>Answer the computer&apos;s White: choose Ok, or White if your hand is White too.</source>
        <translation>Rispondi al White del computer: scegli Ok, oppure White se anche la tua mano è White.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer the computer&apos;s declaration: choose Ok, or raise cards of one suit and choose Equal or Not enough.</source>
        <translation>Rispondi alla dichiarazione del computer: scegli Ok, oppure alza carte di un solo seme e scegli Equal o Not enough.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer the computer&apos;s straight: choose Ok, or raise a better straight and choose Show (Equal for one as good).</source>
        <translation>Rispondi alla scala del computer: scegli Ok, oppure alza una scala migliore e scegli Show (Equal per una uguale).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Answer the computer&apos;s declaration: choose Ok, or raise your set and choose Show.</source>
        <translation>Rispondi alla dichiarazione del computer: scegli Ok, oppure alza il tuo tris o poker e scegli Show.</translation>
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
        <translation>Le carte vengono distribuite per te.</translation>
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
        <translation>Alza tante carte del mazzo quante della tua mano, poi fai clic su OK (alzate: %1 della mano, %2 del mazzo).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The hand is over: choose in the result window.</source>
        <translation>La mano è finita: scegli nella finestra dei risultati.</translation>
    </message>
    <message>
        <location filename="../src/options/guidance_option.cpp" line="-52"/>
        <source>Cannot write the table aids&apos; file %1: %2; the choice holds until the game ends.</source>
        <translation>Impossibile scrivere il file degli aiuti al tavolo %1: %2; la scelta vale fino alla fine del gioco.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>holds no two lines &quot;Show guidance: Yes|No&quot; and &quot;Playable cards: Yes|No&quot;</source>
        <translation>non contiene le due righe &quot;Show guidance: Yes|No&quot; e &quot;Playable cards: Yes|No&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Table aids&apos; file %1: %2; the guidance is shown and the playable cards are not.</source>
        <translation>File degli aiuti al tavolo %1: %2; la guida è mostrata e le carte giocabili no.</translation>
    </message>
    <message>
        <location filename="../src/front/qt_resume_question.cpp" line="+16"/>
        <source>Resume the match of %1?</source>
        <translation>Riprendere la partita del %1?</translation>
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
        <translation>È arrivato un messaggio di un&apos;altra partita; la connessione è chiusa</translation>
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
        <source>Quit in the middle of the hand? The hand is not scored; the match is kept as it stood after the last hand.</source>
        <translation>Uscire a metà della mano? La mano non viene contata; la partita resta com’era dopo l’ultima mano.</translation>
    </message>
    <message>
        <source>Rovagnolo — Scores</source>
        <translation>Rovagnolo — Punteggi</translation>
    </message>
    <message>
        <source>%1. Enter: Continua</source>
        <translation>%1. Invio: Continua</translation>
    </message>
    <message>
        <source>Hand %1, %2</source>
        <translation>Mano %1, %2</translation>
    </message>
    <message>
        <source>%1 answers %2</source>
        <translation>%1 risponde %2</translation>
    </message>
    <message>
        <source>%1 cuts the %2</source>
        <translation>%1 taglia: %2</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>Dà le carte %1</translation>
    </message>
    <message>
        <source>%1 declares %2</source>
        <translation>%1 dichiara %2</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>È in vantaggio %1</translation>
    </message>
    <message>
        <source>%1 leads %2</source>
        <translation>%1 apre con %2</translation>
    </message>
    <message>
        <source>%1 led %2: %3 to follow</source>
        <translation>%1 ha aperto con %2: si risponde a %3</translation>
    </message>
    <message>
        <source>%1 played %2</source>
        <translation>%1 ha giocato %2</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 gioca %2</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 mostra %2</translation>
    </message>
    <message>
        <source>%1 takes the last trick. Tricks: %2 %3, %4 %5</source>
        <translation>%1 prende l’ultima presa. Prese: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>%1 takes the trick. Tricks: %2 %3, %4 %5</source>
        <translation>%1 prende la presa. Prese: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>%1 wins it</source>
        <translation>La vince %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5</source>
        <translation>%1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>(raised)</source>
        <translation>(alzata)</translation>
    </message>
    <message>
        <source>Last trick, taken by %1: %2 %3, %4 %5</source>
        <translation>Ultima presa, di %1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>No hand has been scored yet</source>
        <translation>Nessuna mano è stata ancora contata</translation>
    </message>
    <message>
        <source>No trick has been taken yet in this hand</source>
        <translation>In questa mano non c’è ancora stata nessuna presa</translation>
    </message>
    <message>
        <source>No trick is being played</source>
        <translation>Non si sta giocando nessuna presa</translation>
    </message>
    <message>
        <source>Refused: White needs a hand without face cards</source>
        <translation>Rifiutato: Bianca vuole una mano senza figure</translation>
    </message>
    <message>
        <source>Refused: lift as many pack cards as hand cards first</source>
        <translation>Rifiutato: alza prima tante carte del mazzo quante della mano</translation>
    </message>
    <message>
        <source>Refused: not that card now</source>
        <translation>Rifiutato: non questa carta ora</translation>
    </message>
    <message>
        <source>Refused: raise the cards of your declaration first</source>
        <translation>Rifiutato: alza prima le carte della tua dichiarazione</translation>
    </message>
    <message>
        <source>Refused: the raised cards do not make that choice</source>
        <translation>Rifiutato: le carte alzate non fanno questa scelta</translation>
    </message>
    <message>
        <source>Refused: you must follow %1</source>
        <translation>Rifiutato: devi rispondere a %1</translation>
    </message>
    <message>
        <source>The cards are dealt. %1</source>
        <translation>Le carte sono date. %1</translation>
    </message>
    <message>
        <source>The hand is over. TOTAL: %1 %2, %3 %4. %5</source>
        <translation>La mano è finita. TOTALE: %1 %2, %3 %4. %5</translation>
    </message>
    <message>
        <source>The pack is face up: %1</source>
        <translation>Il mazzo è scoperto: %1</translation>
    </message>
    <message>
        <source>The table is empty: the trick is to be led</source>
        <translation>Il tavolo è vuoto: la presa è da aprire</translation>
    </message>
    <message>
        <source>Your hand is empty</source>
        <translation>La tua mano è vuota</translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <translation>La tua mano: %1</translation>
    </message>
    <message>
        <source>first of honours, same suit,</source>
        <translation>prima degli onori, stesso seme,</translation>
    </message>
    <message>
        <source>second of honours, straight</source>
        <translation>seconda degli onori, scala</translation>
    </message>
    <message>
        <source>third of honours, tris or poker</source>
        <translation>terza degli onori, tris o poker</translation>
    </message>
    <message>
        <source>Playing with a screen reader</source>
        <translation>Giocare con un lettore di schermo</translation>
    </message>
    <message>
        <source>With a screen reader running, the game says everything that happens: the cut and who deals, the deal, each declaration and answer with its value, the cards shown, every card played, who takes each trick and how many tricks each has, and the result of the hand. A refusal says why. Four keys ask: C reads your hand by suit, T the trick on the table and the suit led, S the scores of the game, P the last trick. The result window reads as a table, with the line under it.</source>
        <translation>Con un lettore di schermo attivo il gioco dice tutto ciò che accade: il taglio e chi dà le carte, la distribuzione, ogni dichiarazione e risposta con il suo valore, le carte mostrate, ogni carta giocata, chi prende ogni presa e quante prese ha ciascuno, e il risultato della mano. Un rifiuto dice il perché. Quattro tasti chiedono: C legge la tua mano per seme, T la presa sul tavolo e il seme di apertura, S i punteggi della partita, P l’ultima presa. La finestra del risultato si legge come una tabella, con la riga sotto.</translation>
    </message>
    <message>
        <source>%1 is a link out of the deck&apos;s folder</source>
        <translation>%1 è un collegamento che porta fuori dalla cartella del mazzo</translation>
    </message>
    <message>
        <source>%1 cannot be unpacked</source>
        <translation>%1 non si può decomprimere</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MiB</source>
        <translation>%1 decompresso supera i %2 MiB</translation>
    </message>
    <message>
        <source>%1 is damaged (it cannot be unpacked)</source>
        <translation>%1 è danneggiato (non si può decomprimere)</translation>
    </message>
    <message>
        <source>%1 names no deck and no SVG file of its folder</source>
        <translation>%1 non dà il nome di un mazzo e di un file SVG della sua cartella</translation>
    </message>
    <message>
        <source>%1 is not an SVG picture Qt can read</source>
        <translation>%1 non è un&apos;immagine SVG leggibile</translation>
    </message>
    <message>
        <source>%1 has no picture &quot;%2&quot; for a card of the pack</source>
        <translation>%1 non ha l&apos;immagine &quot;%2&quot; di una carta del mazzo</translation>
    </message>
    <message>
        <source>The deck&apos;s own</source>
        <translation>Quello del mazzo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Cannot write the table&apos;s look file %1: %2; the look holds until the game ends.</source>
        <translation>Impossibile scrivere il file dell&apos;aspetto del tavolo %1: %2; la scelta vale fino alla fine del gioco.</translation>
    </message>
    <message>
        <source>the card deck &quot;%1&quot; is not installed</source>
        <translation>il mazzo &quot;%1&quot; non è installato</translation>
    </message>
    <message>
        <source>Card deck and table</source>
        <translation>Carte e tavolo</translation>
    </message>
    <message>
        <source>(no other decks are installed)</source>
        <translation>(nessun altro mazzo è installato)</translation>
    </message>
    <message>
        <source>Card &amp;deck:</source>
        <translation>&amp;Mazzo:</translation>
    </message>
    <message>
        <source>Card &amp;back:</source>
        <translation>&amp;Dorso:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tavolo:</translation>
    </message>
    <message>
        <source>This deck cannot be used: %1.</source>
        <translation>Questo mazzo non si può usare: %1.</translation>
    </message>
    <message>
        <source>The table&apos;s look file %1 holds no lines &quot;Card deck: …&quot;, &quot;Card back: …&quot; and &quot;Table: …&quot;; the game&apos;s own cards and the green cloth are used.</source>
        <translation>Il file dell&apos;aspetto del tavolo %1 non contiene le righe &quot;Card deck: …&quot;, &quot;Card back: …&quot; e &quot;Table: …&quot;; si usano le carte del gioco e il panno verde.</translation>
    </message>
    <message>
        <source>The chosen card deck cannot be used: %1. The game&apos;s own cards are used.</source>
        <translation>Il mazzo scelto non si può usare: %1. Si usano le carte del gioco.</translation>
    </message>
    <message>
        <source>Card &amp;deck and table…</source>
        <translation>&amp;Carte e tavolo…</translation>
    </message>
</context>
</TS>
