<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdditionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>&amp;Kleinste Zahl</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Erste Zahl, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Der kleinste zulässige Wert für die erste Zahl der Addition. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.

Die Antwort hat so viele Nachkommastellen wie die genauere der beiden Zahlen.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>&amp;Größte Zahl</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Erste Zahl, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Der größte zulässige Wert für die erste Zahl der Addition. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.

Die Antwort hat so viele Nachkommastellen wie die genauere der beiden Zahlen.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>Kleinste &amp;Zahl</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Zweite Zahl, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Der kleinste zulässige Wert für die zweite Zahl der Addition. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.

Die Antwort hat so viele Nachkommastellen wie die genauere der beiden Zahlen.</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Größ&amp;te Zahl</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Zweite Zahl, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Der größte zulässige Wert für die zweite Zahl der Addition. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.

Die Antwort hat so viele Nachkommastellen wie die genauere der beiden Zahlen.</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>Größte Zahl zu&amp;erst</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>Größte Zahl zuerst</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Wenn angekreuzt, wird von den erzeugten Zahlen stets die größere als erste und die kleinere als zweite Zahl gestellt. Sonst werden die Zahlen so verwendet, wie sie erzeugt wurden.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Ungültiger Bereich</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Jeder Bereich braucht vollständige Zahlen: Ein Minuszeichen allein ist keine.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Das Maximum der ersten Zahl ist kleiner als das Minimum.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Das Maximum der zweiten Zahl ist kleiner als das Minimum.</translation>
    </message>
</context>
<context>
    <name>DivisionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>&amp;Kleinste Zahl</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Erste Zahl, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der kleinste zulässige Wert für die erste Zahl der Division. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>&amp;Größte Zahl</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Erste Zahl, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der größte zulässige Wert für die erste Zahl der Division. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>Kleinste &amp;Zahl</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Zweite Zahl, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der kleinste zulässige Wert für die zweite Zahl der Division. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Größ&amp;te Zahl</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Zweite Zahl, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der größte zulässige Wert für die zweite Zahl der Division. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Nur ganze Zahlen</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Ergebnis, nur ganze Zahlen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Results must be integers only.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;In order to generate problems with only integer results, numbers must be factored. Factoring is an inherently difficult process. &lt;span style=&quot; font-weight:600;&quot;&gt;For large numbers, this can become very, very slow.&lt;/span&gt; For most reasonable numbers for mental arithmetic, it is very fast, but you have been warned.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nur ganzzahlige Ergebnisse.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Für Aufgaben mit ganzzahligen Ergebnissen müssen Zahlen in Faktoren zerlegt werden. Das Faktorisieren ist von Natur aus aufwendig. &lt;span style=&quot; font-weight:600;&quot;&gt;Bei großen Zahlen kann es sehr, sehr langsam werden.&lt;/span&gt; Für die meisten Zahlen, die sich zum Kopfrechnen eignen, geht es sehr schnell, aber Sie sind gewarnt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>Nachkomma&amp;stellen</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Ergebnis, Nachkommastellen</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the division, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Die gewünschte Anzahl der Nachkommastellen des Ergebnisses. Hat das Ergebnis der Division mehr Stellen, wird es nach der eingestellten Rundungsart gerundet.

Sollte 0 oder größer sein.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>&amp;Rundungsart</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Ergebnis, Rundungsart</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wie das Ergebnis auf eine bestimmte Anzahl von Nachkommastellen gebracht wird.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Abschneiden&lt;/span&gt;: Überzählige Stellen werden einfach weggelassen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Runden&lt;/span&gt;: Die Zahl wird vor dem Abschneiden auf die übliche Weise gerundet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>Größte Zahl zu&amp;erst</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>Größte Zahl zuerst</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Wenn angekreuzt, wird von den erzeugten Zahlen stets die größere als erste und die kleinere als zweite Zahl gestellt. Sonst werden die Zahlen so verwendet, wie sie erzeugt wurden.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Ungültiger Bereich</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Die Nachkommastellen müssen eine ganze Zahl von 0 bis 100 sein.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Jeder Bereich braucht vollständige Zahlen: Ein Minuszeichen allein ist keine.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Das Maximum der ersten Zahl ist kleiner als das Minimum.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Das Maximum der zweiten Zahl ist kleiner als das Minimum.</translation>
    </message>
    <message>
        <source>Range of first number has no divisors within range of last number.</source>
        <translation>Die Zahlen im Bereich der ersten Zahl haben keine Teiler im Bereich der zweiten Zahl.</translation>
    </message>
    <message>
        <source>The range of the last number holds only zero, and no number can be divided by zero.</source>
        <translation>Der Bereich der zweiten Zahl enthält nur die Null, und durch null lässt sich keine Zahl teilen.</translation>
    </message>
</context>
<context>
    <name>DivisionModule</name>
    <message>
        <source>Finding divisors, please wait...</source>
        <translation>Teiler werden gesucht, bitte warten...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Keep a practice journal</source>
        <translation>Übungstagebuch &amp;führen</translation>
    </message>
    <message>
        <source>&amp;Module:</source>
        <translation>&amp;Modul:</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Treffsicherheit pro Tag</translation>
    </message>
    <message>
        <source>Median time per day</source>
        <translation>Median der Zeit pro Tag</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Median der Zeit</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation>Verfehlte Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Sessions</source>
        <translation>&amp;Sitzungen</translation>
    </message>
    <message>
        <source>M&amp;issed questions, newest first</source>
        <translation>&amp;Verfehlte Aufgaben, neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Leeren…</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenzen</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Wurzeln</translation>
    </message>
    <message>
        <source>%1 right of %2</source>
        <translation>%1 richtig von %2</translation>
    </message>
    <message>
        <source>no timed answer</source>
        <translation>keine gezählte Zeit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This session: %1.</source>
        <translation>Diese Sitzung: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The journal is off: answers are not kept.</source>
        <translation>Das Tagebuch ist aus: Antworten werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The journal is off. %1</source>
        <translation>Das Tagebuch ist aus. %1</translation>
    </message>
    <message>
        <source>Median time per answer</source>
        <translation>Median der Zeit pro Antwort</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2</source>
        <translation>Das Tagebuch konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the journal is off</source>
        <translation>das Tagebuch ist aus</translation>
    </message>
    <message>
        <source>Export the Journal</source>
        <translation>Tagebuch exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Clear the Journal</source>
        <translation>Tagebuch leeren</translation>
    </message>
    <message>
        <source>Delete every answer kept in the practice journal? This cannot be undone.</source>
        <translation>Alle Antworten im Übungstagebuch löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Earlier days: %1.</source>
        <translation>Frühere Tage: %1.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The journal was written by a newer Arithmo; it is left as it is.</source>
        <translation>Das Tagebuch stammt von einem neueren Arithmo; es bleibt unverändert.</translation>
    </message>
    <message>
        <source>The journal %1 is damaged and cannot be moved aside.</source>
        <translation>Das Tagebuch %1 ist beschädigt und lässt sich nicht beiseitelegen.</translation>
    </message>
    <message>
        <source>Another program keeps the journal %1 locked.</source>
        <translation>Ein anderes Programm hält das Tagebuch %1 gesperrt.</translation>
    </message>
    <message>
        <source>The disk that holds the journal %1 is full.</source>
        <translation>Der Datenträger mit dem Tagebuch %1 ist voll.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written: %2</source>
        <translation>Das Tagebuch %1 kann nicht geschrieben werden: %2</translation>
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
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Enter your answer here.</source>
        <translation>Geben Sie hier Ihre Antwort ein.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Sans&apos;; font-size:10pt;&quot;&gt;Willkommen!&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Übungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>DIvision</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potenzen</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Wurzeln</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About Arithmo</source>
        <translation>Über Arithmo</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>Written by the Arithmo developers.</source>
        <translation>Geschrieben von den Arithmo-Entwicklern.</translation>
    </message>
    <message>
        <source>Icons and manual by the Arithmo developers.</source>
        <translation>Symbole und Handbuch von den Arithmo-Entwicklern.</translation>
    </message>
    <message>
        <source>Distributed under the GNU General Public License, version 3 or later.</source>
        <translation>Verbreitet unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>Arithmo speaks English, German, Spanish, French, Italian and Brazilian Portuguese.</source>
        <translation>Arithmo spricht Englisch, Deutsch, Spanisch, Französisch, Italienisch und brasilianisches Portugiesisch.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong! %1</source>
        <translation>Falsch! %1</translation>
    </message>
    <message>
        <source>Total: %1  Correct/Wrong: %2/%3  %4%5 success rate</source>
        <translation>Gesamt: %1  Richtig/Falsch: %2/%3  Erfolgsquote %4%5</translation>
    </message>
</context>
<context>
    <name>MultiplicationConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>&amp;Kleinste Zahl</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Erste Zahl, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der kleinste zulässige Wert für die erste Zahl der Multiplikation. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>&amp;Größte Zahl</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Erste Zahl, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der größte zulässige Wert für die erste Zahl der Multiplikation. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>Kleinste &amp;Zahl</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Zweite Zahl, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der kleinste zulässige Wert für die zweite Zahl der Multiplikation. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Größ&amp;te Zahl</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Zweite Zahl, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der größte zulässige Wert für die zweite Zahl der Multiplikation. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>Nachkomma&amp;stellen</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Ergebnis, Nachkommastellen</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the multiplication, the result will be rounded according to the currently set rounding mode.

Should be 0 or more. The number of digits after the decimal point of the result will be at most the sum of the number of digits after the decimal point of the first and second numbers.</source>
        <translation>Die gewünschte Anzahl der Nachkommastellen des Ergebnisses. Hat das Ergebnis der Multiplikation mehr Stellen, wird es nach der eingestellten Rundungsart gerundet.

Sollte 0 oder größer sein. Das Ergebnis hat höchstens so viele Nachkommastellen wie die erste und die zweite Zahl zusammen.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>&amp;Rundungsart</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Ergebnis, Rundungsart</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wie das Ergebnis auf eine bestimmte Anzahl von Nachkommastellen gebracht wird.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Abschneiden&lt;/span&gt;: Überzählige Stellen werden einfach weggelassen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Runden&lt;/span&gt;: Die Zahl wird vor dem Abschneiden auf die übliche Weise gerundet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>Größte Zahl zu&amp;erst</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>Größte Zahl zuerst</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Wenn angekreuzt, wird von den erzeugten Zahlen stets die größere als erste und die kleinere als zweite Zahl gestellt. Sonst werden die Zahlen so verwendet, wie sie erzeugt wurden.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Ungültiger Bereich</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Die Nachkommastellen müssen eine ganze Zahl von 0 bis 100 sein.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Jeder Bereich braucht vollständige Zahlen: Ein Minuszeichen allein ist keine.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Das Maximum der ersten Zahl ist kleiner als das Minimum.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Das Maximum der zweiten Zahl ist kleiner als das Minimum.</translation>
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
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>&amp;Kleinste Zahl</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Basis, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number which is raised to a power. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der kleinste zulässige Wert für die Basis, die potenziert wird. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>&amp;Größte Zahl</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Basis, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number which is raised to a power. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der größte zulässige Wert für die Basis, die potenziert wird. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Mi&amp;n Power</source>
        <translation>Kleinster &amp;Exponent</translation>
    </message>
    <message>
        <source>Power, minimum</source>
        <translation>Exponent, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the exponent. It must be smaller than (or equal to) the maximum number provided.

This must be positive.</source>
        <translation>Der kleinste zulässige Wert für den Exponenten. Er darf nicht größer als das angegebene Maximum sein.

Er muss positiv sein.</translation>
    </message>
    <message>
        <source>M&amp;ax Power</source>
        <translation>Größter Ex&amp;ponent</translation>
    </message>
    <message>
        <source>Power, maximum</source>
        <translation>Exponent, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the exponent. It must be larger than (or equal to) the minimum number provided.

This must be positive.</source>
        <translation>Der größte zulässige Wert für den Exponenten. Er darf nicht kleiner als das angegebene Minimum sein.

Er muss positiv sein.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>Nachkomma&amp;stellen</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Ergebnis, Nachkommastellen</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the exponentiation, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Die gewünschte Anzahl der Nachkommastellen des Ergebnisses. Hat das Ergebnis des Potenzierens mehr Stellen, wird es nach der eingestellten Rundungsart gerundet.

Sollte 0 oder größer sein.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>&amp;Rundungsart</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Ergebnis, Rundungsart</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wie das Ergebnis auf eine bestimmte Anzahl von Nachkommastellen gebracht wird.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Abschneiden&lt;/span&gt;: Überzählige Stellen werden einfach weggelassen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Runden&lt;/span&gt;: Die Zahl wird vor dem Abschneiden auf die übliche Weise gerundet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Ungültiger Bereich</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Die Nachkommastellen müssen eine ganze Zahl von 0 bis 100 sein.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Jeder Bereich braucht vollständige Zahlen: Ein Minuszeichen allein ist keine.</translation>
    </message>
    <message>
        <source>Powers must be whole numbers from 0 to 1000.</source>
        <translation>Exponenten müssen ganze Zahlen von 0 bis 1000 sein.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>Das Maximum der Basis ist kleiner als das Minimum.</translation>
    </message>
    <message>
        <source>Maximum power is smaller than the minimum.</source>
        <translation>Der größte Exponent ist kleiner als der kleinste.</translation>
    </message>
</context>
<context>
    <name>PracticeRecorder</name>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Verlauf…</translation>
    </message>
    <message>
        <source>History of your answers</source>
        <translation>Verlauf Ihrer Antworten</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Antwortzeit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s · median %2 s</source>
        <translation>%1 s · Median %2 s</translation>
    </message>
    <message>
        <source>The practice journal was damaged. It has been moved to %1, and a new journal has been begun.</source>
        <translation>Das Übungstagebuch war beschädigt. Es liegt jetzt unter %1, und ein neues Tagebuch wurde begonnen.</translation>
    </message>
    <message>
        <source>Your answers are not kept in the practice journal. %1</source>
        <translation>Ihre Antworten werden nicht im Übungstagebuch aufbewahrt. %1</translation>
    </message>
    <message>
        <source>Practice Journal</source>
        <translation>Übungstagebuch</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>+-1,234,567,890.00</source>
        <translation>+-1,234,567,890.00</translation>
    </message>
    <message>
        <source>Change the question font</source>
        <translation>Schriftart der Aufgabe ändern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Change the answer font</source>
        <translation>Schriftart der Antwort ändern</translation>
    </message>
</context>
<context>
    <name>QuestionDisplayForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>%1 to the power of %2</source>
        <translation>%1 hoch %2</translation>
    </message>
    <message>
        <source>negative %1</source>
        <extracomment>%1 is a number without its minus sign.</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>root of degree %2 of %1</source>
        <translation>Wurzel mit dem Exponenten %2 aus %1</translation>
    </message>
    <message>
        <source>square root of %1</source>
        <translation>Quadratwurzel aus %1</translation>
    </message>
    <message>
        <source>cube root of %1</source>
        <translation>Kubikwurzel aus %1</translation>
    </message>
    <message>
        <source>%2st root of %1</source>
        <translation>%2. Wurzel aus %1</translation>
    </message>
    <message>
        <source>%2nd root of %1</source>
        <translation>%2. Wurzel aus %1</translation>
    </message>
    <message>
        <source>%2rd root of %1</source>
        <translation>%2. Wurzel aus %1</translation>
    </message>
    <message>
        <source>%2th root of %1</source>
        <translation>%2. Wurzel aus %1</translation>
    </message>
    <message>
        <source>open parenthesis %1 close parenthesis to the power of %2</source>
        <translation>Klammer auf %1 Klammer zu hoch %2</translation>
    </message>
</context>
<context>
    <name>RootsConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Radikand</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>&amp;Kleinste Zahl</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Radikand, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number from which we take a root. It must be smaller than (or equal to) the maximum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der kleinste zulässige Wert für den Radikanden, die Zahl, aus der die Wurzel gezogen wird. Er darf nicht größer als das angegebene Maximum sein.

Er muss größer oder gleich 0 sein und darf beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>&amp;Größte Zahl</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Radikand, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number from which we take a root. It must be larger than (or equal to) the minimum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>Der größte zulässige Wert für den Radikanden, die Zahl, aus der die Wurzel gezogen wird. Er darf nicht kleiner als das angegebene Minimum sein.

Er muss größer oder gleich 0 sein und darf beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>Mi&amp;n Root</source>
        <translation>Kleinster &amp;Wurzelexponent</translation>
    </message>
    <message>
        <source>Root, minimum</source>
        <translation>Wurzelexponent, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the root. It must be smaller than (or equal to) the maximum number provided.

This must greater than 0.</source>
        <translation>Der kleinste zulässige Wert für den Wurzelexponenten. Er darf nicht größer als das angegebene Maximum sein.

Er muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>M&amp;ax Root</source>
        <translation>Größter Wurzele&amp;xponent</translation>
    </message>
    <message>
        <source>Root, maximum</source>
        <translation>Wurzelexponent, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the root. It must be larger than (or equal to) the minimum number provided.

This must be greater than 0.</source>
        <translation>Der größte zulässige Wert für den Wurzelexponenten. Er darf nicht kleiner als das angegebene Minimum sein.

Er muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Nur ganze Zahlen</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Ergebnis, nur ganze Zahlen</translation>
    </message>
    <message>
        <source>Results must be integers only.</source>
        <translation>Nur ganzzahlige Ergebnisse.</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>Nachkomma&amp;stellen</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Ergebnis, Nachkommastellen</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the root, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Die gewünschte Anzahl der Nachkommastellen des Ergebnisses. Hat das Ergebnis des Wurzelziehens mehr Stellen, wird es nach der eingestellten Rundungsart gerundet.

Sollte 0 oder größer sein.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>&amp;Rundungsart</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Ergebnis, Rundungsart</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wie das Ergebnis auf eine bestimmte Anzahl von Nachkommastellen gebracht wird.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Abschneiden&lt;/span&gt;: Überzählige Stellen werden einfach weggelassen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Runden&lt;/span&gt;: Die Zahl wird vor dem Abschneiden auf die übliche Weise gerundet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Ungültiger Bereich</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Die Nachkommastellen müssen eine ganze Zahl von 0 bis 100 sein.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Jeder Bereich braucht vollständige Zahlen: Ein Minuszeichen allein ist keine.</translation>
    </message>
    <message>
        <source>Base numbers must be from 0 to 99999999999999999999999999999999999999999999.</source>
        <translation>Radikanden müssen zwischen 0 und 99999999999999999999999999999999999999999999 liegen.</translation>
    </message>
    <message>
        <source>Roots must be whole numbers from 1 to 1000.</source>
        <translation>Wurzelexponenten müssen ganze Zahlen von 1 bis 1000 sein.</translation>
    </message>
    <message>
        <source>Minimum of root must be greater than zero.</source>
        <translation>Der kleinste Wurzelexponent muss größer als null sein.</translation>
    </message>
    <message>
        <source>There are no possible answers for the ranges you have entered.</source>
        <translation>Mit den eingegebenen Bereichen gibt es keine möglichen Antworten.</translation>
    </message>
    <message>
        <source>Maximum of root must be greater than zero.</source>
        <translation>Der größte Wurzelexponent muss größer als null sein.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>Das Maximum des Radikanden ist kleiner als das Minimum.</translation>
    </message>
    <message>
        <source>Maximum root is smaller than the minimum.</source>
        <translation>Der größte Wurzelexponent ist kleiner als der kleinste.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Correct - %1</source>
        <translation>Richtig - %1</translation>
    </message>
    <message>
        <source>Wrong - %1</source>
        <translation>Falsch - %1</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Correct: %1   Wrong: %2</source>
        <translation>Richtig: %1   Falsch: %2</translation>
    </message>
</context>
<context>
    <name>SubtractionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>&amp;Kleinste Zahl</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Erste Zahl, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Der kleinste zulässige Wert für die erste Zahl der Subtraktion. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.

Die Antwort hat so viele Nachkommastellen wie die genauere der beiden Zahlen.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>&amp;Größte Zahl</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Erste Zahl, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Der größte zulässige Wert für die erste Zahl der Subtraktion. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.

Die Antwort hat so viele Nachkommastellen wie die genauere der beiden Zahlen.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>Kleinste &amp;Zahl</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Zweite Zahl, Minimum</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Der kleinste zulässige Wert für die zweite Zahl der Subtraktion. Er darf nicht größer als das angegebene Maximum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.

Die Antwort hat so viele Nachkommastellen wie die genauere der beiden Zahlen.</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Größ&amp;te Zahl</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Zweite Zahl, Maximum</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>Der größte zulässige Wert für die zweite Zahl der Subtraktion. Er darf nicht kleiner als das angegebene Minimum sein.

Er darf negativ sein und beliebig viele Nachkommastellen haben. Die erzeugte Zahl hat so viele Nachkommastellen wie der genauere der beiden Werte Minimum und Maximum.

Die Antwort hat so viele Nachkommastellen wie die genauere der beiden Zahlen.</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>Größte Zahl zu&amp;erst</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>Größte Zahl zuerst</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Wenn angekreuzt, wird von den erzeugten Zahlen stets die größere als erste und die kleinere als zweite Zahl gestellt. Sonst werden die Zahlen so verwendet, wie sie erzeugt wurden.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Ungültiger Bereich</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Jeder Bereich braucht vollständige Zahlen: Ein Minuszeichen allein ist keine.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Das Maximum der ersten Zahl ist kleiner als das Minimum.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Das Maximum der zweiten Zahl ist kleiner als das Minimum.</translation>
    </message>
</context>
</TS>
