<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Avvio</name>
    <message>
        <source>Calcolatore per sonar passivo: risolve l&apos;equazione del sonar per la distanza di scoperta, in un grafico e come numero.</source>
        <translation>Passive sonar calculator: solves the sonar equation for the detection range, as a chart and as a number.</translation>
    </message>
    <message>
        <source>impossibile aprire uno schermo grafico (DISPLAY o WAYLAND_DISPLAY non indicano uno schermo raggiungibile); --help e --version funzionano anche senza.</source>
        <translation>cannot open a graphical display (DISPLAY or WAYLAND_DISPLAY names no display that can be reached); --help and --version work without one.</translation>
    </message>
    <message>
        <source>Mostra questo aiuto ed esce.</source>
        <translation>Shows this help and exits.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Shows the version and exits.</translation>
    </message>
    <message>
        <source>La lingua della finestra: it (italiano) o en (inglese). Senza, quella del desktop se è l&apos;inglese, altrimenti l&apos;italiano.</source>
        <translation>The window&apos;s language: it (Italian) or en (English). Without it, the desktop&apos;s if that is English, else Italian.</translation>
    </message>
    <message>
        <source>Provare «%1 --help».</source>
        <translation>Try &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>lingua sconosciuta «%1»: la finestra è in italiano (it) o in inglese (en).</source>
        <translation>unknown language &apos;%1&apos;: the window speaks Italian (it) or English (en).</translation>
    </message>
    <message>
        <source>argomento inatteso «%1».</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Apre la finestra con i campi vuoti, senza i dati dell&apos;ultima sessione.</source>
        <translation>Opens the window with empty fields, without the last session&apos;s data.</translation>
    </message>
    <message>
        <source>Calcola senza finestra i casi del FILE CSV (o di uno scenario .sonar; - per lo standard input) e scrive i risultati in CSV sullo standard output.</source>
        <translation>Computes without a window the cases of the CSV FILE (or of a .sonar scenario; - for standard input) and writes the results as CSV to standard output.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>scenario</source>
        <translation>scenario</translation>
    </message>
    <message>
        <source>Uno scenario (.sonar) da aprire all&apos;avvio.</source>
        <translation>A scenario (.sonar) to open at start.</translation>
    </message>
    <message>
        <source>[scenario]</source>
        <translation>[scenario]</translation>
    </message>
    <message>
        <source>--calcola prende un solo FILE e nessun altro argomento.</source>
        <translation>--calcola takes one FILE and no other argument.</translation>
    </message>
</context>
<context>
    <name>Condivisione</name>
    <message>
        <source>Copia grafico</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Salva grafico…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>Copia risultati</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>Salva grafico</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>grafico.png</source>
        <translation>chart.png</translation>
    </message>
    <message>
        <source>Il file %1 esiste già.
Sostituirlo con il grafico?</source>
        <translation>The file %1 already exists.
Replace it with the chart?</translation>
    </message>
    <message>
        <source>Grafico</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Impossibile salvare %1: il grafico si salva come PNG, JPEG, SVG o PDF, e il nome del file deve finire con .png, .jpg, .svg o .pdf.</source>
        <translation>Cannot save %1: the chart is saved as PNG, JPEG, SVG or PDF, and the file&apos;s name must end in .png, .jpg, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Grandezza</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unità</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>i dati nelle caselle sono cambiati dopo il calcolo di R; qui sopra quelli da cui R è stato calcolato</source>
        <translation>the data in the boxes changed after R was computed; above are those R was computed from</translation>
    </message>
    <message>
        <source>Apri scenario…</source>
        <translation>Open scenario…</translation>
    </message>
    <message>
        <source>Salva scenario…</source>
        <translation>Save scenario…</translation>
    </message>
    <message>
        <source>Ricorda i dati all&apos;avvio</source>
        <translation>Remember the data at start</translation>
    </message>
    <message>
        <source>Storico…</source>
        <translation>History…</translation>
    </message>
    <message>
        <source>Confronta</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Togli confronto</source>
        <translation>Remove comparison</translation>
    </message>
    <message>
        <source>d da Pd e Pfa…</source>
        <translation>d from Pd and Pfa…</translation>
    </message>
    <message>
        <source>Modello…</source>
        <translation>Model…</translation>
    </message>
    <message>
        <source>Calcolo</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Calcola la distanza di scoperta R e il grafico.</source>
        <translation>Computes the detection range R and the chart.</translation>
    </message>
    <message>
        <source>Svuota i dati e i risultati.</source>
        <translation>Empties the inputs and the results.</translation>
    </message>
    <message>
        <source>Copia il grafico con le sue didascalie come immagine.</source>
        <translation>Copies the chart with its captions as an image.</translation>
    </message>
    <message>
        <source>Salva il grafico in PNG, JPEG, SVG o PDF.</source>
        <translation>Saves the chart as PNG, JPEG, SVG or PDF.</translation>
    </message>
    <message>
        <source>Copia dati e risultati come tabella.</source>
        <translation>Copies the inputs and results as a table.</translation>
    </message>
    <message>
        <source>Apre i dati di un file .sonar.</source>
        <translation>Opens the inputs of a .sonar file.</translation>
    </message>
    <message>
        <source>Salva i dati in un file .sonar.</source>
        <translation>Saves the inputs in a .sonar file.</translation>
    </message>
    <message>
        <source>I calcoli fatti, da rivedere, ripristinare o esportare.</source>
        <translation>The calculations made, to review, restore or export.</translation>
    </message>
    <message>
        <source>Calcola d dalle probabilità di rivelazione e di falso allarme.</source>
        <translation>Computes d from the probabilities of detection and of false alarm.</translation>
    </message>
    <message>
        <source>Il modello di assorbimento, l&apos;acqua e r0.</source>
        <translation>The absorption model, the water and r0.</translation>
    </message>
    <message>
        <source>Tiene la soluzione sul grafico per confrontarla.</source>
        <translation>Keeps the solution on the chart to compare it.</translation>
    </message>
    <message>
        <source>Toglie dal grafico le soluzioni tenute.</source>
        <translation>Removes the kept solutions from the chart.</translation>
    </message>
    <message>
        <source>Alla prossima apertura la finestra mostra i dati e lo storico di ora.</source>
        <translation>At the next start the window shows the inputs and the history of now.</translation>
    </message>
</context>
<context>
    <name>Confronti</name>
    <message>
        <source>Confronto %1</source>
        <translation>Comparison %1</translation>
    </message>
    <message>
        <source>Non c&apos;è una soluzione da confrontare: premere prima Calcolo.</source>
        <translation>There is no solution to compare: press Compute first.</translation>
    </message>
    <message>
        <source>Si confrontano al più %1 soluzioni: &quot;Togli confronto&quot; le toglie tutte.</source>
        <translation>At most %1 solutions are compared: &quot;Remove comparison&quot; removes them all.</translation>
    </message>
    <message>
        <source>stessi dati</source>
        <translation>same data</translation>
    </message>
    <message>
        <source>Confronto %1: attenuazione %2 dB, FOM %3 dB</source>
        <translation>Comparison %1: loss %2 dB, FOM %3 dB</translation>
    </message>
    <message>
        <source>%1) R = %2 km</source>
        <translation>%1) R = %2 km</translation>
    </message>
    <message>
        <source>Soluzioni a confronto</source>
        <translation>Solutions compared</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>virgolette dentro un campo senza virgolette</source>
        <translation>a quote inside a field without quotes</translation>
    </message>
    <message>
        <source>testo dopo le virgolette di chiusura di un campo</source>
        <translation>text after the closing quote of a field</translation>
    </message>
    <message>
        <source>un campo fra virgolette non è chiuso</source>
        <translation>a quoted field is not closed</translation>
    </message>
</context>
<context>
    <name>Esportazione</name>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Disegno SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Immagine JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>il disco è in sola lettura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>il disco è pieno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>errore di scrittura (%1)</source>
        <translation>write error (%1)</translation>
    </message>
    <message>
        <source>Impossibile salvare %1: %2.</source>
        <translation>Cannot save %1: %2.</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>è una cartella</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>non è un file ma un dispositivo o una pipe</source>
        <translation>it is not a file but a device or a pipe</translation>
    </message>
    <message>
        <source>
Il file che c&apos;era è rimasto com&apos;era.</source>
        <translation>
The file that was there is unchanged.</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>errore di lettura (%1)</source>
        <translation>read error (%1)</translation>
    </message>
</context>
<context>
    <name>Finestra</name>
    <message>
        <source>Esempio di calcolo:</source>
        <translation>Worked example:</translation>
    </message>
    <message>
        <source>d = 2 ( Priv 50%  PFa10% )</source>
        <translation>d = 2 ( Pd 50%  Pfa 10% )</translation>
    </message>
    <message>
        <source>Per  Propag. =  Sferica</source>
        <translation>Spreading = Spherical</translation>
    </message>
    <message>
        <source>Si clacola:  R = 17 Km</source>
        <translation>Result:  R = 17 km</translation>
    </message>
    <message>
        <source>Per Propag. = Sfer./Cil</source>
        <translation>Spreading = Sph./cyl.</translation>
    </message>
    <message>
        <source>Si calcola: R = 26 Km</source>
        <translation>Result:  R = 26 km</translation>
    </message>
    <message>
        <source>SONAR PASSIVO-simulatore di variabilii-</source>
        <translation>PASSIVE SONAR-variable simulator-</translation>
    </message>
    <message>
        <source>Soluzione grafico numerica</source>
        <translation>Graphical numerical solution</translation>
    </message>
    <message>
        <source>Attenuazione per propagazione</source>
        <translation>Propagation loss</translation>
    </message>
    <message>
        <source>Massima attenuazione consentita in base ai dati impostati</source>
        <translation>Maximum loss allowed by the data entered</translation>
    </message>
    <message>
        <source>100  Km</source>
        <translation>100  km</translation>
    </message>
    <message>
        <source>Soluzione numerico iterativa  R (Km) =</source>
        <translation>Iterative numerical solution  R (km) =</translation>
    </message>
    <message>
        <source>distanza</source>
        <translation>range</translation>
    </message>
    <message>
        <source>Distanza di scoperta R (Km)</source>
        <translation>Detection range R (km)</translation>
    </message>
    <message>
        <source>Impostazione principale dati</source>
        <translation>Main data</translation>
    </message>
    <message>
        <source>Propagazione</source>
        <translation>Spreading</translation>
    </message>
    <message>
        <source>Le variabili di pressione SL e  NL sono  espresse in dB/microPa/Hz*      *si legga radice di Hz</source>
        <translation>The pressure levels SL and NL are in dB/microPa/Hz*      *read: square root of Hz</translation>
    </message>
    <message>
        <source>Calcolo</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Calcolo distanza</source>
        <translation>Compute range</translation>
    </message>
    <message>
        <source>Calcolo SL</source>
        <translation>SL estimate</translation>
    </message>
    <message>
        <source>Velocita CT</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <source>SL stimato (dB)</source>
        <translation>Estimated SL (dB)</translation>
    </message>
    <message>
        <source>Calcolo DI</source>
        <translation>DI estimate</translation>
    </message>
    <message>
        <source>DI stimato (dB)</source>
        <translation>Estimated DI (dB)</translation>
    </message>
    <message>
        <source>Calcolo NL</source>
        <translation>NL estimate</translation>
    </message>
    <message>
        <source>Stato del mare</source>
        <translation>Sea state</translation>
    </message>
    <message>
        <source>Calcolo </source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>NL stimato (dB)</source>
        <translation>Estimated NL (dB)</translation>
    </message>
    <message>
        <source>Curve ROC</source>
        <translation>ROC curves</translation>
    </message>
    <message>
        <source>Sottomarino</source>
        <translation>Submarine</translation>
    </message>
    <message>
        <source>Disegno decorativo di un sottomarino: non contiene dati.</source>
        <translation>Decorative drawing of a submarine: it holds no data.</translation>
    </message>
    <message>
        <source>Un numero: cifre, il punto decimale (una virgola vale come punto: 24,5 è 24.5) e il segno. Una casella vuota vale 0.</source>
        <translation>A number: digits, the decimal point (a comma counts as the point: 24,5 is 24.5) and the sign. An empty box counts as 0.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Curve ROC: probabilità di rivelazione P.riv in funzione della probabilità di falso allarme P.fa, entrambe in percentuale su scale di probabilità normale, con le rette dell&apos;indice di rivelazione d = 0, 1, 4, 9, 16, 25 e 36. Per scegliere d: trovare il punto della P.fa e della P.riv volute e leggere la retta d che vi passa, o stimare d fra le due rette vicine; per P.riv 50% e P.fa 10% d vale circa 2, come nell&apos;esempio di calcolo. Le curve sono quelle di un segnale noto in rumore gaussiano, d = (Φ⁻¹(1 − P.fa) − Φ⁻¹(1 − P.riv))²: sul grafico una lettura dà P.fa, P.riv e d del punto sotto il puntatore e un clic scrive quel d nella casella d; «d da Pd e Pfa…» (Ctrl+Maiusc+D) lo calcola dalle probabilità scritte.</source>
        <translation>ROC curves: probability of detection Pd against probability of false alarm Pfa, both in percent on normal-probability scales, with the lines of the detection index d = 0, 1, 4, 9, 16, 25 and 36. To choose d: find the point of the wanted Pfa and Pd and read the line d through it, or estimate d between the two nearest lines; for Pd 50% and Pfa 10% d is about 2, as in the worked example. The curves are those of a known signal in Gaussian noise, d = (Φ⁻¹(1 − Pfa) − Φ⁻¹(1 − Pd))²: over the chart a readout gives Pfa, Pd and d of the point under the pointer and a click writes that d into the d box; &apos;d from Pd and Pfa…&apos; (Ctrl+Shift+D) computes it from the probabilities typed.</translation>
    </message>
</context>
<context>
    <name>Immagini</name>
    <message>
        <source>P.fa %</source>
        <translation>Pfa %</translation>
    </message>
    <message>
        <source>P.riv. %</source>
        <translation>Pd %</translation>
    </message>
</context>
<context>
    <name>Indice</name>
    <message>
        <source>d = %1 da Pd %2 %, Pfa %3 %</source>
        <translation>d = %1 from Pd %2 %, Pfa %3 %</translation>
    </message>
    <message>
        <source>Pd e Pfa devono essere fra 0 e 100 %, estremi esclusi.</source>
        <translation>Pd and Pfa must lie between 0 and 100 %, both excluded.</translation>
    </message>
    <message>
        <source>Pd deve essere maggiore di Pfa: altrimenti non c&apos;è nulla da rivelare.</source>
        <translation>Pd must be greater than Pfa: otherwise there is nothing to detect.</translation>
    </message>
    <message>
        <source>P.fa %1 %, P.riv %2 %</source>
        <translation>Pfa %1 %, Pd %2 %</translation>
    </message>
    <message>
        <source>Nessun d: P.riv deve superare P.fa.</source>
        <translation>No d: Pd must exceed Pfa.</translation>
    </message>
    <message>
        <source>d = %1 (un clic lo scrive nella casella d)</source>
        <translation>d = %1 (a click writes it into the d box)</translation>
    </message>
    <message>
        <source>d da Pd e Pfa</source>
        <translation>d from Pd and Pfa</translation>
    </message>
    <message>
        <source>Il modello delle curve ROC, un segnale noto in rumore gaussiano: d = (Φ⁻¹(1 − Pfa) − Φ⁻¹(1 − Pd))².</source>
        <translation>The model of the ROC curves, a known signal in Gaussian noise: d = (Φ⁻¹(1 − Pfa) − Φ⁻¹(1 − Pd))².</translation>
    </message>
    <message>
        <source>Probabilità di rivelazione Pd (%):</source>
        <translation>Probability of detection Pd (%):</translation>
    </message>
    <message>
        <source>Probabilità di falso allarme Pfa (%):</source>
        <translation>Probability of false alarm Pfa (%):</translation>
    </message>
    <message>
        <source>Scrivere Pd e Pfa in percentuale, per esempio 90 e 1.</source>
        <translation>Type Pd and Pfa in percent, for example 90 and 1.</translation>
    </message>
    <message>
        <source>Pd e Pfa devono essere numeri (percentuali fra 0 e 100).</source>
        <translation>Pd and Pfa must be numbers (percentages between 0 and 100).</translation>
    </message>
    <message>
        <source>d = %1</source>
        <translation>d = %1</translation>
    </message>
</context>
<context>
    <name>Messaggi</name>
    <message>
        <source>la frequenza centrale</source>
        <translation>the centre frequency</translation>
    </message>
    <message>
        <source>la larghezza di banda</source>
        <translation>the bandwidth</translation>
    </message>
    <message>
        <source>l&apos;assorbimento</source>
        <translation>the absorption</translation>
    </message>
    <message>
        <source>la soglia di rivelazione DT</source>
        <translation>the detection threshold DT</translation>
    </message>
    <message>
        <source>la figura di merito FOM</source>
        <translation>the figure of merit FOM</translation>
    </message>
    <message>
        <source>il livello stimato</source>
        <translation>the estimated level</translation>
    </message>
    <message>
        <source>la lunghezza d&apos;onda</source>
        <translation>the wavelength</translation>
    </message>
    <message>
        <source>l&apos;indice di direttività DI</source>
        <translation>the directivity index DI</translation>
    </message>
    <message>
        <source>l&apos;attenuazione per propagazione</source>
        <translation>the propagation loss</translation>
    </message>
    <message>
        <source>il risultato</source>
        <translation>the result</translation>
    </message>
    <message>
        <source>F1 e F2 hanno segni opposti: la frequenza centrale, radice quadrata di F1·F2, non esiste.
Inserire F1 e F2 con lo stesso segno.</source>
        <translation>F1 and F2 have opposite signs: the centre frequency, the square root of F1·F2, does not exist.
Enter F1 and F2 with the same sign.</translation>
    </message>
    <message>
        <source>F2 deve essere maggiore di F1: la larghezza di banda F2 - F1 non è positiva.
Correggere F1 o F2.</source>
        <translation>F2 must be greater than F1: the bandwidth F2 - F1 is not positive.
Correct F1 or F2.</translation>
    </message>
    <message>
        <source>Manca l&apos;indice di rivelazione d (una casella vuota vale 0): la soglia DT richiede d maggiore di 0.
Inserire d, per esempio 2 (vedi le curve ROC).</source>
        <translation>The detection index d is missing (an empty box counts as 0): the threshold DT needs d greater than 0.
Enter d, for example 2 (see the ROC curves).</translation>
    </message>
    <message>
        <source>L&apos;indice di rivelazione d deve essere positivo: con d negativo la soglia DT non esiste.
Correggere d.</source>
        <translation>The detection index d must be positive: with a negative d the threshold DT does not exist.
Correct d.</translation>
    </message>
    <message>
        <source>La costante di tempo RC deve essere positiva: con RC negativo la soglia DT non esiste.
Correggere RC.</source>
        <translation>The time constant RC must be positive: with a negative RC the threshold DT does not exist.
Correct RC.</translation>
    </message>
    <message>
        <source>D e H hanno segni opposti: l&apos;area della schiera D·H è negativa e l&apos;indice DI non esiste.
Inserire D e H positivi.</source>
        <translation>D and H have opposite signs: the array&apos;s area D·H is negative and the index DI does not exist.
Enter positive D and H.</translation>
    </message>
    <message>
        <source>Un dato è troppo grande o troppo piccolo: %1 esce dai limiti dei numeri che il programma può calcolare.
Controllare i dati inseriti (numeri con troppe cifre).</source>
        <translation>A value is too large or too small: %1 leaves the range of numbers the program can compute.
Check the data entered (numbers with too many digits).</translation>
    </message>
    <message>
        <source>La distanza di transizione r0 della propagazione pratica deve essere un numero maggiore di 0 km.
Correggerla nel dialogo Modello.</source>
        <translation>The transition range r0 of the practical spreading must be a number greater than 0 km.
Correct it in the Model dialog.</translation>
    </message>
    <message>
        <source>L&apos;acqua è fuori dai limiti del modello di assorbimento: temperatura fra %1 e %2 °C, salinità fra %3 e %4 ppt, profondità fra %5 e %6 m, pH fra %7 e %8.
Correggere i dati dell&apos;acqua.</source>
        <translation>The water is outside the absorption model&apos;s range: temperature between %1 and %2 °C, salinity between %3 and %4 ppt, depth between %5 and %6 m, pH between %7 and %8.
Correct the water&apos;s data.</translation>
    </message>
</context>
<context>
    <name>Modello</name>
    <message>
        <source>la temperatura T</source>
        <translation>the temperature T</translation>
    </message>
    <message>
        <source>la salinità S</source>
        <translation>the salinity S</translation>
    </message>
    <message>
        <source>la profondità z</source>
        <translation>the depth z</translation>
    </message>
    <message>
        <source>il pH</source>
        <translation>the pH</translation>
    </message>
    <message>
        <source>la distanza di transizione r0</source>
        <translation>the transition range r0</translation>
    </message>
    <message>
        <source>Modello: %1 non è un numero («%2»).</source>
        <translation>Model: %1 is not a number (&apos;%2&apos;).</translation>
    </message>
    <message>
        <source>La distanza di transizione r0 deve essere un numero maggiore di 0 km.</source>
        <translation>The transition range r0 must be a number greater than 0 km.</translation>
    </message>
    <message>
        <source>; T %1 °C, S %2 ppt, z %3 m, pH %4</source>
        <translation>; T %1 °C, S %2 ppt, z %3 m, pH %4</translation>
    </message>
    <message>
        <source>Modello di assorbimento e propagazione</source>
        <translation>Absorption and spreading model</translation>
    </message>
    <message>
        <source>L&apos;assorbimento dell&apos;acqua di mare alla frequenza centrale della banda, per ogni Calcolo. Francois–Garrison e Ainslie–McColm leggono temperatura, salinità, profondità e pH; r0 è dove la propagazione «Pratica» passa da sferica a cilindrica.</source>
        <translation>The absorption of sea water at the band&apos;s centre frequency, for every Compute. Francois–Garrison and Ainslie–McColm read temperature, salinity, depth and pH; r0 is where the &apos;Practical&apos; spreading turns from spherical to cylindrical.</translation>
    </message>
    <message>
        <source>I coefficienti di Thorp con un termine 2.75·10⁻⁴ f², presi per km: la formula che il programma ha sempre usato.</source>
        <translation>Thorp&apos;s coefficients with a 2.75·10⁻⁴ f² term, taken per km: the formula the program has always used.</translation>
    </message>
    <message>
        <source>&amp;Temperatura T (°C):</source>
        <translation>&amp;Temperature T (°C):</translation>
    </message>
    <message>
        <source>&amp;Salinità S (ppt):</source>
        <translation>&amp;Salinity S (ppt):</translation>
    </message>
    <message>
        <source>&amp;Profondità z (m):</source>
        <translation>&amp;Depth z (m):</translation>
    </message>
    <message>
        <source>p&amp;H:</source>
        <translation>p&amp;H:</translation>
    </message>
    <message>
        <source>Scrivere %1.</source>
        <translation>Enter %1.</translation>
    </message>
    <message>
        <source>α = %1 dB/km a 1 kHz, %2 dB/km a 10 kHz</source>
        <translation>α = %1 dB/km at 1 kHz, %2 dB/km at 10 kHz</translation>
    </message>
    <message>
        <source>Assorbimento</source>
        <translation>Absorption</translation>
    </message>
    <message>
        <source>T&amp;ransizione r0 (km) della propagazione Pratica:</source>
        <translation>T&amp;ransition r0 (km) of the Practical spreading:</translation>
    </message>
    <message>
        <source>Modello di assorbimento sconosciuto «%1»: si scrive %2.</source>
        <translation>Unknown absorption model &apos;%1&apos;: write %2.</translation>
    </message>
    <message>
        <source>La temperatura T deve essere fra %1 e %2 °C.</source>
        <translation>The temperature T must be between %1 and %2 °C.</translation>
    </message>
    <message>
        <source>La salinità S deve essere fra %1 e %2 ppt.</source>
        <translation>The salinity S must be between %1 and %2 ppt.</translation>
    </message>
    <message>
        <source>La profondità z deve essere fra %1 e %2 m.</source>
        <translation>The depth z must be between %1 and %2 m.</translation>
    </message>
    <message>
        <source>Il pH deve essere fra %1 e %2.</source>
        <translation>The pH must be between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>Scenario di sonar-passivo (*.%1)</source>
        <translation>sonar-passivo scenario (*.%1)</translation>
    </message>
    <message>
        <source>Il file %1 esiste già.
Sostituirlo con lo scenario?</source>
        <translation>The file %1 already exists.
Replace it with the scenario?</translation>
    </message>
    <message>
        <source>I dati inseriti non sono salvati in uno scenario.
Sostituirli con quelli di %1?</source>
        <translation>The data entered are not saved in a scenario.
Replace them with those of %1?</translation>
    </message>
    <message>
        <source>Salva scenario</source>
        <translation>Save scenario</translation>
    </message>
    <message>
        <source>Apri scenario</source>
        <translation>Open scenario</translation>
    </message>
    <message>
        <source>scenario.sonar</source>
        <translation>scenario.sonar</translation>
    </message>
    <message>
        <source>il file è danneggiato o incompleto (errore di lettura al byte %1: %2).</source>
        <translation>the file is damaged or incomplete (read error at byte %1: %2).</translation>
    </message>
    <message>
        <source>non è uno scenario di sonar-passivo.</source>
        <translation>it is not a sonar-passivo scenario.</translation>
    </message>
    <message>
        <source>la versione del formato non è un numero intero positivo.</source>
        <translation>the format version is not a positive whole number.</translation>
    </message>
    <message>
        <source>è stato scritto da una versione più recente del programma (formato %1; questa versione legge fino al formato %2).</source>
        <translation>it was written by a newer version of the program (format %1; this version reads up to format %2).</translation>
    </message>
    <message>
        <source>manca il dato «%1».</source>
        <translation>the value &apos;%1&apos; is missing.</translation>
    </message>
    <message>
        <source>il dato «%1» non è un testo che la finestra possa contenere.</source>
        <translation>the value &apos;%1&apos; is not a text the window can hold.</translation>
    </message>
    <message>
        <source>contiene il dato «%1», che questa versione del programma non conosce.</source>
        <translation>it holds the value &apos;%1&apos;, which this version of the program does not know.</translation>
    </message>
    <message>
        <source>Impossibile aprire lo scenario %1: %2</source>
        <translation>Cannot open the scenario %1: %2</translation>
    </message>
    <message>
        <source>è troppo grande per essere uno scenario (più di %1 byte).</source>
        <translation>it is too large to be a scenario (more than %1 bytes).</translation>
    </message>
    <message>
        <source>il dato «%1» compare due volte.</source>
        <translation>the value &apos;%1&apos; appears twice.</translation>
    </message>
</context>
<context>
    <name>Serie</name>
    <message>
        <source>Lo scenario non si può calcolare: %1</source>
        <translation>The scenario cannot be computed: %1</translation>
    </message>
    <message>
        <source>Il file è vuoto: manca la riga d&apos;intestazione con i nomi delle colonne.</source>
        <translation>The file is empty: the header row with the column names is missing.</translation>
    </message>
    <message>
        <source>La colonna «%1» compare due volte.</source>
        <translation>The column &apos;%1&apos; appears twice.</translation>
    </message>
    <message>
        <source>Manca la colonna «%1».</source>
        <translation>The column &apos;%1&apos; is missing.</translation>
    </message>
    <message>
        <source>Riga %1: %2 campi invece di %3.</source>
        <translation>Line %1: %2 fields instead of %3.</translation>
    </message>
    <message>
        <source>Riga %1: %2.</source>
        <translation>Line %1: %2.</translation>
    </message>
    <message>
        <source>Impossibile leggere %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Le colonne d e Pd, Pfa si escludono: d si dà, o si calcola da Pd e Pfa.</source>
        <translation>The columns d and Pd, Pfa exclude each other: d is given, or computed from Pd and Pfa.</translation>
    </message>
    <message>
        <source>Manca la colonna «%1»: d si calcola da Pd e Pfa insieme.</source>
        <translation>The column &apos;%1&apos; is missing: d is computed from Pd and Pfa together.</translation>
    </message>
    <message>
        <source>Colonna sconosciuta «%1»: le colonne sono F1, F2, SL, NL, DI, d, RC e propagazione, con Pd e Pfa al posto di d, e assorbimento, T, S, z, pH e r0 se servono.</source>
        <translation>Unknown column &apos;%1&apos;: the columns are F1, F2, SL, NL, DI, d, RC and propagazione, with Pd and Pfa in place of d, and assorbimento, T, S, z, pH and r0 when needed.</translation>
    </message>
    <message>
        <source> (in inglese %1)</source>
        <translation> (in English %1)</translation>
    </message>
    <message>
        <source>Colonna sconosciuta «%1»: le colonne sono separate da virgole o, in tutta l&apos;intestazione, da punti e virgola.</source>
        <translation>Unknown column &apos;%1&apos;: the columns are separated by commas or, throughout the header, by semicolons.</translation>
    </message>
    <message>
        <source>%1 «%2» non è un numero: in una tabella separata da «;» la virgola è il separatore decimale e il punto non si accetta (nemmeno per le migliaia).</source>
        <translation>%1 &apos;%2&apos; is not a number: in a table separated by &apos;;&apos; the comma is the decimal separator and the point is not accepted (not for thousands either).</translation>
    </message>
    <message>
        <source>%1 «%2» non è un numero: si scrive un segno facoltativo, cifre con un solo separatore decimale e un esponente facoltativo (1e-06, 1.5E4), senza separatore delle migliaia.</source>
        <translation>%1 &apos;%2&apos; is not a number: write an optional sign, digits with one decimal separator and an optional exponent (1e-06, 1.5E4), without a thousands separator.</translation>
    </message>
    <message>
        <source>Propagazione «%1» sconosciuta: si scrive %2.</source>
        <translation>Unknown spreading &apos;%1&apos;: write %2.</translation>
    </message>
    <message>
        <source>%1 «%2» è oltre il più grande numero rappresentabile (circa 1.8e308).</source>
        <translation>%1 &apos;%2&apos; is beyond the largest number that can be represented (about 1.8e308).</translation>
    </message>
    <message>
        <source>Il file non è testo UTF-8: sembra UTF-16 o binario. La tabella va salvata come CSV in UTF-8.</source>
        <translation>The file is not UTF-8 text: it looks like UTF-16 or binary. Save the table as CSV in UTF-8.</translation>
    </message>
    <message>
        <source>Il file non è testo: contiene byte nulli.</source>
        <translation>The file is not text: it contains null bytes.</translation>
    </message>
    <message>
        <source>Riga 1: più di %1 byte senza fine riga: non è una tabella.</source>
        <translation>Line 1: more than %1 bytes without a line end: this is not a table.</translation>
    </message>
    <message>
        <source>Riga %1: più di %2 byte senza fine riga: il resto non si legge.</source>
        <translation>Line %1: more than %2 bytes without a line end: the rest is not read.</translation>
    </message>
    <message>
        <source>Impossibile leggere l&apos;ingresso: %1</source>
        <translation>Cannot read the input: %1</translation>
    </message>
    <message>
        <source>Impossibile scrivere i risultati: lo standard output è chiuso.</source>
        <translation>Cannot write the results: standard output is closed.</translation>
    </message>
    <message>
        <source>lo standard input è chiuso</source>
        <translation>standard input is closed</translation>
    </message>
    <message>
        <source>Impossibile scrivere i risultati sullo standard output: %1</source>
        <translation>Cannot write the results to standard output: %1</translation>
    </message>
    <message>
        <source>L&apos;intestazione non è testo UTF-8: la tabella va salvata come CSV in UTF-8.</source>
        <translation>The header is not UTF-8 text: save the table as CSV in UTF-8.</translation>
    </message>
</context>
<context>
    <name>Sessione</name>
    <message>
        <source>I dati della sessione non saranno conservati (%1: %2).</source>
        <translation>The session&apos;s data will not be kept (%1: %2).</translation>
    </message>
    <message>
        <source>non si può scrivere</source>
        <translation>it cannot be written</translation>
    </message>
    <message>
        <source>il file non è una sessione che questa versione legga, e non si può mettere da parte</source>
        <translation>the file is not a session this version reads, and it cannot be moved aside</translation>
    </message>
    <message>
        <source>I dati della sessione non sono stati conservati: il file %1 è in uso da un&apos;altra finestra del programma.</source>
        <translation>The session&apos;s data were not kept: the file %1 is in use by another window of the program.</translation>
    </message>
    <message>
        <source>I dati della sessione non sono stati conservati.
%1</source>
        <translation>The session&apos;s data were not kept.
%1</translation>
    </message>
</context>
<context>
    <name>Sonar</name>
    <message>
        <source>Sferica</source>
        <translation>Spherical</translation>
    </message>
    <message>
        <source>Sfer.cil.</source>
        <translation>Sph./cyl.</translation>
    </message>
    <message>
        <source>10 nodi</source>
        <translation>10 knots</translation>
    </message>
    <message>
        <source>15 nodi</source>
        <translation>15 knots</translation>
    </message>
    <message>
        <source>20 nodi</source>
        <translation>20 knots</translation>
    </message>
    <message>
        <source>25 nodi</source>
        <translation>25 knots</translation>
    </message>
    <message>
        <source>Pratica</source>
        <translation>Practical</translation>
    </message>
    <message>
        <source>Formula del programma</source>
        <translation>The program&apos;s formula</translation>
    </message>
    <message>
        <source>Thorp (1967), in dB/km</source>
        <translation>Thorp (1967), in dB/km</translation>
    </message>
    <message>
        <source>Francois–Garrison (1982)</source>
        <translation>Francois–Garrison (1982)</translation>
    </message>
    <message>
        <source>Ainslie–McColm (1998)</source>
        <translation>Ainslie–McColm (1998)</translation>
    </message>
    <message>
        <source>k = %1</source>
        <translation>k = %1</translation>
    </message>
    <message>
        <source>sferica fino a r0 = %1 km, poi cilindrica</source>
        <translation>spherical up to r0 = %1 km, then cylindrical</translation>
    </message>
</context>
<context>
    <name>Spiegazioni</name>
    <message>
        <source>non definito</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinite</translation>
    </message>
    <message>
        <source>-infinito</source>
        <translation>-infinite</translation>
    </message>
    <message>
        <source>Attenuazione per propagazione in dB in funzione della distanza in km, da 0 a %1 km e da 0 a %2 dB. </source>
        <translation>Propagation loss in dB against range in km, from 0 to %1 km and from 0 to %2 dB. </translation>
    </message>
    <message>
        <source>Solo la griglia: nessuna soluzione disegnata.</source>
        <translation>The grid alone: no solution drawn.</translation>
    </message>
    <message>
        <source>Solo la griglia e il cerchio rosso nell&apos;origine: con F1, F2 o RC uguale a 0 non si calcola.</source>
        <translation>The grid and the red circle at the origin alone: with F1, F2 or RC equal to 0 nothing is computed.</translation>
    </message>
    <message>
        <source>Curva dell&apos;attenuazione in blu; massima attenuazione consentita FOM = %1 dB, retta rossa; </source>
        <translation>Loss curve in blue; maximum allowed loss FOM = %1 dB, red line; </translation>
    </message>
    <message>
        <source>Frequenza centrale f = %1 kHz</source>
        <translation>Centre frequency f = %1 kHz</translation>
    </message>
    <message>
        <source>Larghezza di banda B = %1 Hz</source>
        <translation>Bandwidth B = %1 Hz</translation>
    </message>
    <message>
        <source>Assorbimento α = %1 dB/km</source>
        <translation>Absorption α = %1 dB/km</translation>
    </message>
    <message>
        <source>Soglia di rivelazione DT = %1 dB</source>
        <translation>Detection threshold DT = %1 dB</translation>
    </message>
    <message>
        <source>10·log B = %1 dB</source>
        <translation>10·log B = %1 dB</translation>
    </message>
    <message>
        <source>Figura di merito FOM = %1 dB</source>
        <translation>Figure of merit FOM = %1 dB</translation>
    </message>
    <message>
        <source>Ultima distanza con la parte intera della FOM: %1 km, attenuazione %2 dB: R = %3 km</source>
        <translation>Last range at the integer part of the FOM: %1 km, loss %2 dB: R = %3 km</translation>
    </message>
    <message>
        <source>Propagazione %1</source>
        <translation>Spreading %1</translation>
    </message>
    <message>
        <source>Nessuna soluzione: F1, F2 e RC devono essere diversi da 0 (una casella vuota vale 0).</source>
        <translation>No solution: F1, F2 and RC must differ from 0 (an empty box counts as 0).</translation>
    </message>
    <message>
        <source>Nessuna soluzione: %1</source>
        <translation>No solution: %1</translation>
    </message>
    <message>
        <source>La scelta non è nella tabella: stima vuota</source>
        <translation>The choice is not in the table: empty estimate</translation>
    </message>
    <message>
        <source>Distanza %1 km, livello %2 dB</source>
        <translation>Range %1 km, level %2 dB</translation>
    </message>
    <message>
        <source>Attenuazione della curva a %1 km: %2 dB</source>
        <translation>Loss of the curve at %1 km: %2 dB</translation>
    </message>
    <message>
        <source>Distanza trovata</source>
        <translation>Range found</translation>
    </message>
    <message>
        <source>Attenuazione trovata</source>
        <translation>Loss found</translation>
    </message>
    <message>
        <source>il cerchio rosso segna dove si incontrano, a %1 km (R = %2 km) e %3 dB.</source>
        <translation>the red circle marks where they meet, at %1 km (R = %2 km) and %3 dB.</translation>
    </message>
    <message>
        <source>; propagazione Pratica, r0 = %1 km</source>
        <translation>; Practical spreading, r0 = %1 km</translation>
    </message>
    <message>
        <source>Modello di assorbimento: %1</source>
        <translation>Absorption model: %1</translation>
    </message>
    <message>
        <source>Modello: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>«%1» non è una legge di propagazione: si calcola come Sferica.</source>
        <translation>&apos;%1&apos; is no spreading law: computed as Spherical.</translation>
    </message>
    <message>
        <source>L&apos;ultima distanza con la parte intera della FOM è sotto 1 km: R, in km interi, è 0.</source>
        <translation>The last range with the integer part of the FOM is below 1 km: R, in whole km, is 0.</translation>
    </message>
    <message>
        <source>la curva non raggiunge la FOM entro %1 km: il cerchio rosso è nell&apos;origine.</source>
        <translation>the curve does not reach the FOM within %1 km: the red circle is at the origin.</translation>
    </message>
    <message>
        <source>Nessuna distanza fino a %1 km ha la parte intera della FOM: l&apos;attenuazione vi resta sotto.</source>
        <translation>No range up to %1 km has the integer part of the FOM: the loss stays below it.</translation>
    </message>
    <message>
        <source>Nessuna distanza ha la parte intera della FOM: l&apos;attenuazione la supera già a %1 km.</source>
        <translation>No range has the integer part of the FOM: the loss is above it already at %1 km.</translation>
    </message>
    <message>
        <source>Nessuna distanza ha la parte intera della FOM: l&apos;attenuazione ne salta il decibel fra due passi di %1 km.</source>
        <translation>No range has the integer part of the FOM: the loss steps over its decibel between two steps of %1 km.</translation>
    </message>
</context>
<context>
    <name>Stimatori</name>
    <message>
        <source>NL stimato</source>
        <translation>Estimated NL</translation>
    </message>
    <message>
        <source>SL stimato</source>
        <translation>Estimated SL</translation>
    </message>
    <message>
        <source>Lunghezza d&apos;onda λ = %1 m</source>
        <translation>Wavelength λ = %1 m</translation>
    </message>
    <message>
        <source>DI stimato</source>
        <translation>Estimated DI</translation>
    </message>
    <message>
        <source>Termine di frequenza L = %1 dB (%2 dB per ottava)</source>
        <translation>Frequency term L = %1 dB (%2 dB per octave)</translation>
    </message>
</context>
<context>
    <name>Storico</name>
    <message>
        <source>un calcolo dello storico (%1)</source>
        <translation>a computation of the history (%1)</translation>
    </message>
    <message>
        <source>Il file %1 esiste già.
Sostituirlo con lo storico?</source>
        <translation>The file %1 already exists.
Replace it with the history?</translation>
    </message>
    <message>
        <source>Esporta storico</source>
        <translation>Export history</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>storico.csv</source>
        <translation>history.csv</translation>
    </message>
    <message>
        <source>Storico dei calcoli</source>
        <translation>History of computations</translation>
    </message>
    <message>
        <source>Ogni Calcolo che ha dato una soluzione, dal più recente. Invio o doppio clic su una riga rimette i suoi dati nella finestra.</source>
        <translation>Each Compute that gave a solution, newest first. Enter or a double click on a row puts its data back into the window.</translation>
    </message>
    <message>
        <source>Ripristina</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Esporta storico…</source>
        <translation>Export history…</translation>
    </message>
    <message>
        <source>Cancella storico</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Quando</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Propagazione</source>
        <translation>Spreading</translation>
    </message>
</context>
</TS>
