<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AdditionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primo numero</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Numero m&amp;inimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primo numero, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Il valore minimo consentito per il primo numero dell&apos;addizione. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.

La risposta avrà tante cifre decimali quante ne ha il più preciso tra il primo e il secondo numero.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Numero ma&amp;ssimo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primo numero, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Il valore massimo consentito per il primo numero dell&apos;addizione. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.

La risposta avrà tante cifre decimali quante ne ha il più preciso tra il primo e il secondo numero.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Secondo numero</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Numero minimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Secondo numero, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Il valore minimo consentito per il secondo numero dell&apos;addizione. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.

La risposta avrà tante cifre decimali quante ne ha il più preciso tra il primo e il secondo numero.</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Numero massim&amp;o</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Secondo numero, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Il valore massimo consentito per il secondo numero dell&apos;addizione. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.

La risposta avrà tante cifre decimali quante ne ha il più preciso tra il primo e il secondo numero.</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>&amp;Prima il numero maggiore</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>Prima il numero maggiore</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Se selezionata, dei numeri generati il maggiore viene presentato come primo numero e il minore come secondo. Altrimenti i numeri generati vengono usati senza modifiche.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Errore di convalida dell&apos;intervallo</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Ogni intervallo richiede numeri completi: un segno meno da solo non lo è.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Il massimo del primo numero è minore del minimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Il massimo del secondo numero è minore del minimo.</translation>
    </message>
</context>
<context>
    <name>DivisionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primo numero</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Numero m&amp;inimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primo numero, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore minimo consentito per il primo numero della divisione. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Numero ma&amp;ssimo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primo numero, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore massimo consentito per il primo numero della divisione. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Secondo numero</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Numero minimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Secondo numero, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore minimo consentito per il secondo numero della divisione. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Numero massim&amp;o</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Secondo numero, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore massimo consentito per il secondo numero della divisione. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Solo in&amp;teri</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Risultato, solo interi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Results must be integers only.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;In order to generate problems with only integer results, numbers must be factored. Factoring is an inherently difficult process. &lt;span style=&quot; font-weight:600;&quot;&gt;For large numbers, this can become very, very slow.&lt;/span&gt; For most reasonable numbers for mental arithmetic, it is very fast, but you have been warned.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Solo risultati interi.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Per generare problemi con risultati soltanto interi bisogna scomporre i numeri in fattori. La fattorizzazione è un procedimento intrinsecamente difficile. &lt;span style=&quot; font-weight:600;&quot;&gt;Con numeri grandi può diventare molto, molto lenta.&lt;/span&gt; Per la maggior parte dei numeri adatti al calcolo mentale è molto veloce, ma sei avvisato.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Cifre decimali</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Risultato, cifre decimali</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the division, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Il numero desiderato di cifre decimali del risultato. Se la divisione ne produce di più, il risultato viene arrotondato secondo la modalità di arrotondamento impostata.

Deve essere 0 o più.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modalità di a&amp;rrotondamento</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Risultato, modalità di arrotondamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il metodo con cui il risultato viene portato a un certo numero di cifre decimali.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Tronca&lt;/span&gt;: elimina semplicemente le cifre in eccesso.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Arrotonda&lt;/span&gt;: arrotonda il numero nel modo consueto prima di troncarlo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronca</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrotonda</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>&amp;Prima il numero maggiore</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>Prima il numero maggiore</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Se selezionata, dei numeri generati il maggiore viene presentato come primo numero e il minore come secondo. Altrimenti i numeri generati vengono usati senza modifiche.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Errore di convalida dell&apos;intervallo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Le cifre decimali devono essere un numero intero da 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Ogni intervallo richiede numeri completi: un segno meno da solo non lo è.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Il massimo del primo numero è minore del minimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Il massimo del secondo numero è minore del minimo.</translation>
    </message>
    <message>
        <source>Range of first number has no divisors within range of last number.</source>
        <translation>L&apos;intervallo del primo numero non ha divisori nell&apos;intervallo del secondo numero.</translation>
    </message>
    <message>
        <source>The range of the last number holds only zero, and no number can be divided by zero.</source>
        <translation>L&apos;intervallo del secondo numero contiene solo lo zero, e nessun numero può essere diviso per zero.</translation>
    </message>
</context>
<context>
    <name>DivisionModule</name>
    <message>
        <source>Finding divisors, please wait...</source>
        <translation>Ricerca dei divisori in corso, attendere...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Per day</source>
        <translation>Per giorno</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Questa sessione</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% giuste</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>&amp;Keep a practice journal</source>
        <translation>&amp;Tieni un diario di esercizio</translation>
    </message>
    <message>
        <source>&amp;Module:</source>
        <translation>&amp;Modulo:</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Precisione per giorno</translation>
    </message>
    <message>
        <source>Median time per day</source>
        <translation>Tempo mediano per giorno</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Scritto</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Soluzione</translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation>Domande sbagliate</translation>
    </message>
    <message>
        <source>&amp;Sessions</source>
        <translation>&amp;Sessioni</translation>
    </message>
    <message>
        <source>M&amp;issed questions, newest first</source>
        <translation>Domande s&amp;bagliate, le più recenti prima</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>S&amp;vuota…</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenze</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Radici</translation>
    </message>
    <message>
        <source>%1 right of %2</source>
        <translation>%1 giuste su %2</translation>
    </message>
    <message>
        <source>no timed answer</source>
        <translation>nessuna risposta cronometrata</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This session: %1.</source>
        <translation>Questa sessione: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Ancora nessuna risposta.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The journal is off: answers are not kept.</source>
        <translation>Il diario è disattivato: le risposte non vengono conservate.</translation>
    </message>
    <message>
        <source>The journal is off. %1</source>
        <translation>Il diario è disattivato. %1</translation>
    </message>
    <message>
        <source>Median time per answer</source>
        <translation>Tempo mediano per risposta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2</source>
        <translation>Non è stato possibile scrivere il diario in %1: %2</translation>
    </message>
    <message>
        <source>the journal is off</source>
        <translation>il diario è disattivato</translation>
    </message>
    <message>
        <source>Export the Journal</source>
        <translation>Esporta il diario</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear the Journal</source>
        <translation>Svuota il diario</translation>
    </message>
    <message>
        <source>Delete every answer kept in the practice journal? This cannot be undone.</source>
        <translation>Eliminare tutte le risposte del diario di esercizio? Non si può annullare.</translation>
    </message>
    <message>
        <source>Earlier days: %1.</source>
        <translation>Giorni precedenti: %1.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Non è possibile scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>The journal was written by a newer Arithmo; it is left as it is.</source>
        <translation>Il diario è stato scritto da un Arithmo più recente; viene lasciato com’è.</translation>
    </message>
    <message>
        <source>The journal %1 is damaged and cannot be moved aside.</source>
        <translation>Il diario %1 è danneggiato e non può essere messo da parte.</translation>
    </message>
    <message>
        <source>Another program keeps the journal %1 locked.</source>
        <translation>Un altro programma tiene bloccato il diario %1.</translation>
    </message>
    <message>
        <source>The disk that holds the journal %1 is full.</source>
        <translation>Il disco che contiene il diario %1 è pieno.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written: %2</source>
        <translation>Il diario %1 non può essere scritto: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Arithmo v0.9.0</source>
        <translation>Arithmo v0.9.0</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Enter your answer here.</source>
        <translation>Inserisci qui la tua risposta.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;table style=&quot;-qt-table-type: root; margin-top:4px; margin-bottom:4px; margin-left:4px; margin-right:4px;&quot;&gt;
&lt;tr&gt;
&lt;td style=&quot;border: none;&quot;&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Sans&apos;; font-size:10pt;&quot;&gt;Welcome!&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;table style=&quot;-qt-table-type: root; margin-top:4px; margin-bottom:4px; margin-left:4px; margin-right:4px;&quot;&gt;
&lt;tr&gt;
&lt;td style=&quot;border: none;&quot;&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Sans&apos;; font-size:10pt;&quot;&gt;Benvenuto!&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Esercizi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>DIvision</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenze</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Radici</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>About Arithmo</source>
        <translation>Informazioni su Arithmo</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
    <message>
        <source>Written by the Arithmo developers.</source>
        <translation>Scritto dagli sviluppatori di Arithmo.</translation>
    </message>
    <message>
        <source>Icons and manual by the Arithmo developers.</source>
        <translation>Icone e manuale degli sviluppatori di Arithmo.</translation>
    </message>
    <message>
        <source>Distributed under the GNU General Public License, version 3 or later.</source>
        <translation>Distribuito secondo i termini della GNU General Public License, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>Arithmo speaks English, German, Spanish, French, Italian and Brazilian Portuguese.</source>
        <translation>Arithmo parla inglese, tedesco, spagnolo, francese, italiano e portoghese brasiliano.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Esatto!</translation>
    </message>
    <message>
        <source>Wrong! %1</source>
        <translation>Sbagliato! %1</translation>
    </message>
    <message>
        <source>Total: %1  Correct/Wrong: %2/%3  %4%5 success rate</source>
        <translation>Totale: %1  Esatte/Sbagliate: %2/%3  %4%5 di risposte esatte</translation>
    </message>
</context>
<context>
    <name>MultiplicationConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primo numero</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Numero m&amp;inimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primo numero, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore minimo consentito per il primo numero della moltiplicazione. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Numero ma&amp;ssimo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primo numero, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore massimo consentito per il primo numero della moltiplicazione. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Secondo numero</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Numero minimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Secondo numero, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore minimo consentito per il secondo numero della moltiplicazione. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Numero massim&amp;o</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Secondo numero, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore massimo consentito per il secondo numero della moltiplicazione. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Cifre decimali</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Risultato, cifre decimali</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the multiplication, the result will be rounded according to the currently set rounding mode.

Should be 0 or more. The number of digits after the decimal point of the result will be at most the sum of the number of digits after the decimal point of the first and second numbers.</source>
        <translation>Il numero desiderato di cifre decimali del risultato. Se la moltiplicazione ne produce di più, il risultato viene arrotondato secondo la modalità di arrotondamento impostata.

Deve essere 0 o più. Il risultato avrà al massimo tante cifre decimali quante ne hanno il primo e il secondo numero insieme.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modalità di a&amp;rrotondamento</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Risultato, modalità di arrotondamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il metodo con cui il risultato viene portato a un certo numero di cifre decimali.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Tronca&lt;/span&gt;: elimina semplicemente le cifre in eccesso.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Arrotonda&lt;/span&gt;: arrotonda il numero nel modo consueto prima di troncarlo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronca</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrotonda</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>&amp;Prima il numero maggiore</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>Prima il numero maggiore</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Se selezionata, dei numeri generati il maggiore viene presentato come primo numero e il minore come secondo. Altrimenti i numeri generati vengono usati senza modifiche.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Errore di convalida dell&apos;intervallo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Le cifre decimali devono essere un numero intero da 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Ogni intervallo richiede numeri completi: un segno meno da solo non lo è.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Il massimo del primo numero è minore del minimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Il massimo del secondo numero è minore del minimo.</translation>
    </message>
</context>
<context>
    <name>PieView</name>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
</context>
<context>
    <name>PowersConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Numero m&amp;inimo</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Base, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number which is raised to a power. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore minimo consentito per la base che viene elevata a potenza. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Numero ma&amp;ssimo</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Base, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number which is raised to a power. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore massimo consentito per la base che viene elevata a potenza. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Esponente</translation>
    </message>
    <message>
        <source>Mi&amp;n Power</source>
        <translation>Esponente mi&amp;nimo</translation>
    </message>
    <message>
        <source>Power, minimum</source>
        <translation>Esponente, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the exponent. It must be smaller than (or equal to) the maximum number provided.

This must be positive.</source>
        <translation>Il valore minimo consentito per l&apos;esponente. Non deve superare il massimo indicato.

Deve essere positivo.</translation>
    </message>
    <message>
        <source>M&amp;ax Power</source>
        <translation>Esponente massim&amp;o</translation>
    </message>
    <message>
        <source>Power, maximum</source>
        <translation>Esponente, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the exponent. It must be larger than (or equal to) the minimum number provided.

This must be positive.</source>
        <translation>Il valore massimo consentito per l&apos;esponente. Non deve essere inferiore al minimo indicato.

Deve essere positivo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Cifre decimali</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Risultato, cifre decimali</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the exponentiation, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Il numero desiderato di cifre decimali del risultato. Se l&apos;elevamento a potenza ne produce di più, il risultato viene arrotondato secondo la modalità di arrotondamento impostata.

Deve essere 0 o più.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modalità di a&amp;rrotondamento</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Risultato, modalità di arrotondamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il metodo con cui il risultato viene portato a un certo numero di cifre decimali.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Tronca&lt;/span&gt;: elimina semplicemente le cifre in eccesso.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Arrotonda&lt;/span&gt;: arrotonda il numero nel modo consueto prima di troncarlo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronca</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrotonda</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Errore di convalida dell&apos;intervallo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Le cifre decimali devono essere un numero intero da 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Ogni intervallo richiede numeri completi: un segno meno da solo non lo è.</translation>
    </message>
    <message>
        <source>Powers must be whole numbers from 0 to 1000.</source>
        <translation>Gli esponenti devono essere numeri interi da 0 a 1000.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>Il massimo della base è minore del minimo.</translation>
    </message>
    <message>
        <source>Maximum power is smaller than the minimum.</source>
        <translation>L&apos;esponente massimo è minore del minimo.</translation>
    </message>
</context>
<context>
    <name>PracticeRecorder</name>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Cronologia…</translation>
    </message>
    <message>
        <source>History of your answers</source>
        <translation>Cronologia delle tue risposte</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Tempo di risposta</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s · median %2 s</source>
        <translation>%1 s · mediana %2 s</translation>
    </message>
    <message>
        <source>The practice journal was damaged. It has been moved to %1, and a new journal has been begun.</source>
        <translation>Il diario di esercizio era danneggiato. È stato spostato in %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>Your answers are not kept in the practice journal. %1</source>
        <translation>Le tue risposte non vengono conservate nel diario di esercizio. %1</translation>
    </message>
    <message>
        <source>Practice Journal</source>
        <translation>Diario di esercizio</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>+-1,234,567,890.00</source>
        <translation>+-1,234,567,890.00</translation>
    </message>
    <message>
        <source>Change the question font</source>
        <translation>Cambia il carattere della domanda</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Change the answer font</source>
        <translation>Cambia il carattere della risposta</translation>
    </message>
</context>
<context>
    <name>QuestionDisplayForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 più %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 meno %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 diviso %2</translation>
    </message>
    <message>
        <source>%1 to the power of %2</source>
        <translation>%1 elevato alla %2</translation>
    </message>
    <message>
        <source>negative %1</source>
        <extracomment>%1 is a number without its minus sign.</extracomment>
        <translation>meno %1</translation>
    </message>
    <message>
        <source>root of degree %2 of %1</source>
        <translation>radice di indice %2 di %1</translation>
    </message>
    <message>
        <source>square root of %1</source>
        <translation>radice quadrata di %1</translation>
    </message>
    <message>
        <source>cube root of %1</source>
        <translation>radice cubica di %1</translation>
    </message>
    <message>
        <source>%2st root of %1</source>
        <translation>radice di indice %2 di %1</translation>
    </message>
    <message>
        <source>%2nd root of %1</source>
        <translation>radice di indice %2 di %1</translation>
    </message>
    <message>
        <source>%2rd root of %1</source>
        <translation>radice di indice %2 di %1</translation>
    </message>
    <message>
        <source>%2th root of %1</source>
        <translation>radice di indice %2 di %1</translation>
    </message>
    <message>
        <source>open parenthesis %1 close parenthesis to the power of %2</source>
        <translation>aperta parentesi %1 chiusa parentesi elevato alla %2</translation>
    </message>
</context>
<context>
    <name>RootsConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Radicando</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Numero m&amp;inimo</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Radicando, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number from which we take a root. It must be smaller than (or equal to) the maximum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore minimo consentito per il radicando, il numero di cui si estrae la radice. Non deve superare il massimo indicato.

Deve essere maggiore o uguale a 0 e può avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Numero ma&amp;ssimo</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Radicando, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number from which we take a root. It must be larger than (or equal to) the minimum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Il valore massimo consentito per il radicando, il numero di cui si estrae la radice. Non deve essere inferiore al minimo indicato.

Deve essere maggiore o uguale a 0 e può avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Radice</translation>
    </message>
    <message>
        <source>Mi&amp;n Root</source>
        <translation>Indice mi&amp;nimo</translation>
    </message>
    <message>
        <source>Root, minimum</source>
        <translation>Indice della radice, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the root. It must be smaller than (or equal to) the maximum number provided.

This must greater than 0.</source>
        <translation>Il valore minimo consentito per l&apos;indice della radice. Non deve superare il massimo indicato.

Deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>M&amp;ax Root</source>
        <translation>Indice massim&amp;o</translation>
    </message>
    <message>
        <source>Root, maximum</source>
        <translation>Indice della radice, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the root. It must be larger than (or equal to) the minimum number provided.

This must be greater than 0.</source>
        <translation>Il valore massimo consentito per l&apos;indice della radice. Non deve essere inferiore al minimo indicato.

Deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Solo in&amp;teri</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Risultato, solo interi</translation>
    </message>
    <message>
        <source>Results must be integers only.</source>
        <translation>I risultati devono essere solo numeri interi.</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Cifre decimali</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Risultato, cifre decimali</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the root, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Il numero desiderato di cifre decimali del risultato. Se l&apos;estrazione di radice ne produce di più, il risultato viene arrotondato secondo la modalità di arrotondamento impostata.

Deve essere 0 o più.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modalità di a&amp;rrotondamento</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Risultato, modalità di arrotondamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il metodo con cui il risultato viene portato a un certo numero di cifre decimali.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Tronca&lt;/span&gt;: elimina semplicemente le cifre in eccesso.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Arrotonda&lt;/span&gt;: arrotonda il numero nel modo consueto prima di troncarlo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronca</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrotonda</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Errore di convalida dell&apos;intervallo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Le cifre decimali devono essere un numero intero da 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Ogni intervallo richiede numeri completi: un segno meno da solo non lo è.</translation>
    </message>
    <message>
        <source>Base numbers must be from 0 to 99999999999999999999999999999999999999999999.</source>
        <translation>I radicandi devono essere compresi tra 0 e 99999999999999999999999999999999999999999999.</translation>
    </message>
    <message>
        <source>Roots must be whole numbers from 1 to 1000.</source>
        <translation>Gli indici delle radici devono essere numeri interi da 1 a 1000.</translation>
    </message>
    <message>
        <source>Minimum of root must be greater than zero.</source>
        <translation>L&apos;indice minimo della radice deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>There are no possible answers for the ranges you have entered.</source>
        <translation>Non ci sono risposte possibili con gli intervalli inseriti.</translation>
    </message>
    <message>
        <source>Maximum of root must be greater than zero.</source>
        <translation>L&apos;indice massimo della radice deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>Il massimo del radicando è minore del minimo.</translation>
    </message>
    <message>
        <source>Maximum root is smaller than the minimum.</source>
        <translation>L&apos;indice massimo è minore del minimo.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Correct - %1</source>
        <translation>Esatte - %1</translation>
    </message>
    <message>
        <source>Wrong - %1</source>
        <translation>Sbagliate - %1</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Esatte</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Correct: %1   Wrong: %2</source>
        <translation>Esatte: %1   Sbagliate: %2</translation>
    </message>
</context>
<context>
    <name>SubtractionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primo numero</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Numero m&amp;inimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primo numero, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Il valore minimo consentito per il primo numero della sottrazione. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.

La risposta avrà tante cifre decimali quante ne ha il più preciso tra il primo e il secondo numero.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Numero ma&amp;ssimo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primo numero, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Il valore massimo consentito per il primo numero della sottrazione. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.

La risposta avrà tante cifre decimali quante ne ha il più preciso tra il primo e il secondo numero.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Secondo numero</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Numero minimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Secondo numero, minimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Il valore minimo consentito per il secondo numero della sottrazione. Non deve superare il massimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.

La risposta avrà tante cifre decimali quante ne ha il più preciso tra il primo e il secondo numero.</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Numero massim&amp;o</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Secondo numero, massimo</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Il valore massimo consentito per il secondo numero della sottrazione. Non deve essere inferiore al minimo indicato.

Può essere negativo e avere un numero qualsiasi di cifre decimali. Il numero generato avrà tante cifre decimali quante ne ha il più preciso tra il minimo e il massimo.

La risposta avrà tante cifre decimali quante ne ha il più preciso tra il primo e il secondo numero.</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>&amp;Prima il numero maggiore</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>Prima il numero maggiore</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Se selezionata, dei numeri generati il maggiore viene presentato come primo numero e il minore come secondo. Altrimenti i numeri generati vengono usati senza modifiche.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Errore di convalida dell&apos;intervallo</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Ogni intervallo richiede numeri completi: un segno meno da solo non lo è.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Il massimo del primo numero è minore del minimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Il massimo del secondo numero è minore del minimo.</translation>
    </message>
</context>
</TS>
