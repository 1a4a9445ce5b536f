<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdditionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>La plus petite valeur autorisée pour le premier nombre de l&apos;addition. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.

La réponse aura autant de chiffres après la virgule que celui des deux nombres qui en a le plus.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>La plus grande valeur autorisée pour le premier nombre de l&apos;addition. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.

La réponse aura autant de chiffres après la virgule que celui des deux nombres qui en a le plus.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Second nombre</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>La plus petite valeur autorisée pour le second nombre de l&apos;addition. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.

La réponse aura autant de chiffres après la virgule que celui des deux nombres qui en a le plus.</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>La plus grande valeur autorisée pour le second nombre de l&apos;addition. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.

La réponse aura autant de chiffres après la virgule que celui des deux nombres qui en a le plus.</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>Le plus grand nombre en premier</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Si la case est cochée, les nombres générés sont présentés avec le plus grand en premier et le plus petit en second. Sinon, ils sont utilisés tels quels.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erreur de validation de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Chaque intervalle demande des nombres complets : un signe moins seul n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Le maximum du premier nombre est inférieur au minimum.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Le maximum du second nombre est inférieur au minimum.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Nombre &amp;minimum</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Premier nombre, minimum</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Nombre ma&amp;ximum</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Premier nombre, maximum</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Nombre minimum</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Second nombre, minimum</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Nombre max&amp;imum</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Second nombre, maximum</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>&amp;Le plus grand nombre en premier</translation>
    </message>
</context>
<context>
    <name>DivisionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus petite valeur autorisée pour le premier nombre de la division. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus grande valeur autorisée pour le premier nombre de la division. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Second nombre</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus petite valeur autorisée pour le second nombre de la division. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus grande valeur autorisée pour le second nombre de la division. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Results must be integers only.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;In order to generate problems with only integer results, numbers must be factored. Factoring is an inherently difficult process. &lt;span style=&quot; font-weight:600;&quot;&gt;For large numbers, this can become very, very slow.&lt;/span&gt; For most reasonable numbers for mental arithmetic, it is very fast, but you have been warned.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les résultats doivent être uniquement des entiers.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Pour produire des problèmes aux résultats entiers, il faut factoriser les nombres, et la factorisation est par nature un processus difficile. &lt;span style=&quot; font-weight:600;&quot;&gt;Pour de grands nombres, elle peut devenir très, très lente.&lt;/span&gt; Pour la plupart des nombres raisonnables en calcul mental, elle est très rapide, mais vous voilà prévenu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the division, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Nombre de chiffres après la virgule souhaité dans le résultat. S&apos;il est inférieur à celui que produit la division, le résultat sera arrondi selon le mode d&apos;arrondi choisi.

Doit être supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Méthode utilisée pour arrondir le résultat à un nombre donné de chiffres après la virgule.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Tronquer&lt;/span&gt; : supprime simplement les chiffres en trop.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Arrondir&lt;/span&gt; : arrondit le nombre de la manière habituelle avant de tronquer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronquer</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrondir</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>Le plus grand nombre en premier</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Si la case est cochée, les nombres générés sont présentés avec le plus grand en premier et le plus petit en second. Sinon, ils sont utilisés tels quels.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erreur de validation de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Chaque intervalle demande des nombres complets : un signe moins seul n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Le maximum du premier nombre est inférieur au minimum.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Le maximum du second nombre est inférieur au minimum.</translation>
    </message>
    <message>
        <source>Range of first number has no divisors within range of last number.</source>
        <translation>L&apos;intervalle du premier nombre n&apos;a aucun diviseur dans l&apos;intervalle du second nombre.</translation>
    </message>
    <message>
        <source>The range of the last number holds only zero, and no number can be divided by zero.</source>
        <translation>L&apos;intervalle du second nombre ne contient que zéro, et aucun nombre ne peut être divisé par zéro.</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Le nombre de décimales doit être un entier de 0 à 100.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Nombre &amp;minimum</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Premier nombre, minimum</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Nombre ma&amp;ximum</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Premier nombre, maximum</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Nombre minimum</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Second nombre, minimum</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Nombre max&amp;imum</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Second nombre, maximum</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Entiers &amp;uniquement</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Résultat, entiers uniquement</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>Dé&amp;cimales</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Résultat, décimales</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Mode d&apos;a&amp;rrondi</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Résultat, mode d&apos;arrondi</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>&amp;Le plus grand nombre en premier</translation>
    </message>
</context>
<context>
    <name>DivisionModule</name>
    <message>
        <source>Finding divisors, please wait...</source>
        <translation>Recherche des diviseurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Per day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette séance</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% justes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Keep a practice journal</source>
        <translation>&amp;Tenir un journal d’entraînement</translation>
    </message>
    <message>
        <source>&amp;Module:</source>
        <translation>&amp;Module :</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Justesse par jour</translation>
    </message>
    <message>
        <source>Median time per day</source>
        <translation>Temps médian par jour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Saisi</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation>Questions manquées</translation>
    </message>
    <message>
        <source>&amp;Sessions</source>
        <translation>&amp;Séances</translation>
    </message>
    <message>
        <source>M&amp;issed questions, newest first</source>
        <translation>Questions &amp;manquées, les plus récentes d’abord</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Vider…</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Puissances</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
    <message>
        <source>%1 right of %2</source>
        <translation>%1 justes sur %2</translation>
    </message>
    <message>
        <source>no timed answer</source>
        <translation>aucune réponse chronométrée</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This session: %1.</source>
        <translation>Cette séance : %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponses.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>The journal is off: answers are not kept.</source>
        <translation>Le journal est désactivé : les réponses ne sont pas gardées.</translation>
    </message>
    <message>
        <source>The journal is off. %1</source>
        <translation>Le journal est désactivé. %1</translation>
    </message>
    <message>
        <source>Median time per answer</source>
        <translation>Temps médian par réponse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2</source>
        <translation>Le journal n’a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>the journal is off</source>
        <translation>le journal est désactivé</translation>
    </message>
    <message>
        <source>Export the Journal</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear the Journal</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Delete every answer kept in the practice journal? This cannot be undone.</source>
        <translation>Effacer toutes les réponses du journal d’entraînement ? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Earlier days: %1.</source>
        <translation>Jours antérieurs : %1.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Le dossier %1 n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The journal was written by a newer Arithmo; it is left as it is.</source>
        <translation>Le journal a été écrit par un Arithmo plus récent ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The journal %1 is damaged and cannot be moved aside.</source>
        <translation>Le journal %1 est endommagé et ne peut pas être mis de côté.</translation>
    </message>
    <message>
        <source>Another program keeps the journal %1 locked.</source>
        <translation>Un autre programme garde le journal %1 verrouillé.</translation>
    </message>
    <message>
        <source>The disk that holds the journal %1 is full.</source>
        <translation>Le disque qui contient le journal %1 est plein.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written: %2</source>
        <translation>Le journal %1 ne peut pas être écrit : %2</translation>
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
        <translation>Principal</translation>
    </message>
    <message>
        <source>Enter your answer here.</source>
        <translation>Saisissez votre réponse ici.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Correction</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Sans&apos;; font-size:10pt;&quot;&gt;Bienvenue !&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Exercices</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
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
        <translation>Puissances</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Racines</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>About Arithmo</source>
        <translation>À propos d&apos;Arithmo</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>Written by the Arithmo developers.</source>
        <translation>Écrit par les développeurs d&apos;Arithmo.</translation>
    </message>
    <message>
        <source>Icons and manual by the Arithmo developers.</source>
        <translation>Icônes et manuel par les développeurs d&apos;Arithmo.</translation>
    </message>
    <message>
        <source>Distributed under the GNU General Public License, version 3 or later.</source>
        <translation>Distribué sous la licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Exact !</translation>
    </message>
    <message>
        <source>Wrong! %1</source>
        <translation>Faux ! %1</translation>
    </message>
    <message>
        <source>Total: %1  Correct/Wrong: %2/%3  %4%5 success rate</source>
        <translation>Total : %1  Exactes/Fausses : %2/%3  %4%5 de réussite</translation>
    </message>
    <message>
        <source>Arithmo speaks English, German, Spanish, French, Italian and Brazilian Portuguese.</source>
        <translation>Arithmo parle anglais, allemand, espagnol, français, italien et portugais du Brésil.</translation>
    </message>
</context>
<context>
    <name>MultiplicationConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus petite valeur autorisée pour le premier nombre de la multiplication. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus grande valeur autorisée pour le premier nombre de la multiplication. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Second nombre</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus petite valeur autorisée pour le second nombre de la multiplication. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus grande valeur autorisée pour le second nombre de la multiplication. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the multiplication, the result will be rounded according to the currently set rounding mode.

Should be 0 or more. The number of digits after the decimal point of the result will be at most the sum of the number of digits after the decimal point of the first and second numbers.</source>
        <translation>Nombre de chiffres après la virgule souhaité dans le résultat. S&apos;il est inférieur à celui que produit la multiplication, le résultat sera arrondi selon le mode d&apos;arrondi choisi.

Doit être supérieur ou égal à 0. Le résultat aura au plus autant de chiffres après la virgule que le premier et le second nombre réunis.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Méthode utilisée pour arrondir le résultat à un nombre donné de chiffres après la virgule.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Tronquer&lt;/span&gt; : supprime simplement les chiffres en trop.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Arrondir&lt;/span&gt; : arrondit le nombre de la manière habituelle avant de tronquer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronquer</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrondir</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>Le plus grand nombre en premier</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Si la case est cochée, les nombres générés sont présentés avec le plus grand en premier et le plus petit en second. Sinon, ils sont utilisés tels quels.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erreur de validation de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Le nombre de décimales doit être un entier de 0 à 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Chaque intervalle demande des nombres complets : un signe moins seul n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Le maximum du premier nombre est inférieur au minimum.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Le maximum du second nombre est inférieur au minimum.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Nombre &amp;minimum</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Premier nombre, minimum</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Nombre ma&amp;ximum</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Premier nombre, maximum</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Nombre minimum</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Second nombre, minimum</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Nombre max&amp;imum</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Second nombre, maximum</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>Dé&amp;cimales</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Résultat, décimales</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Mode d&apos;a&amp;rrondi</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Résultat, mode d&apos;arrondi</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>&amp;Le plus grand nombre en premier</translation>
    </message>
</context>
<context>
    <name>PieView</name>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
</context>
<context>
    <name>PowersConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number which is raised to a power. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus petite valeur autorisée pour la base élevée à une puissance. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number which is raised to a power. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus grande valeur autorisée pour la base élevée à une puissance. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>The smallest allowed value for the exponent. It must be smaller than (or equal to) the maximum number provided.

This must be positive.</source>
        <translation>La plus petite valeur autorisée pour l&apos;exposant. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle doit être positive.</translation>
    </message>
    <message>
        <source>The largest allowed value for the exponent. It must be larger than (or equal to) the minimum number provided.

This must be positive.</source>
        <translation>La plus grande valeur autorisée pour l&apos;exposant. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle doit être positive.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the exponentiation, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Nombre de chiffres après la virgule souhaité dans le résultat. S&apos;il est inférieur à celui que produit l&apos;élévation à la puissance, le résultat sera arrondi selon le mode d&apos;arrondi choisi.

Doit être supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Méthode utilisée pour arrondir le résultat à un nombre donné de chiffres après la virgule.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Tronquer&lt;/span&gt; : supprime simplement les chiffres en trop.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Arrondir&lt;/span&gt; : arrondit le nombre de la manière habituelle avant de tronquer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronquer</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrondir</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erreur de validation de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Le nombre de décimales doit être un entier de 0 à 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Chaque intervalle demande des nombres complets : un signe moins seul n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>Powers must be whole numbers from 0 to 1000.</source>
        <translation>Les exposants doivent être des entiers de 0 à 1000.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>Le maximum de la base est inférieur au minimum.</translation>
    </message>
    <message>
        <source>Maximum power is smaller than the minimum.</source>
        <translation>L&apos;exposant maximum est inférieur au minimum.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Nombre &amp;minimum</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Base, minimum</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Nombre ma&amp;ximum</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Base, maximum</translation>
    </message>
    <message>
        <source>Mi&amp;n Power</source>
        <translation>Exposant mi&amp;nimum</translation>
    </message>
    <message>
        <source>Power, minimum</source>
        <translation>Exposant, minimum</translation>
    </message>
    <message>
        <source>M&amp;ax Power</source>
        <translation>Exposant max&amp;imum</translation>
    </message>
    <message>
        <source>Power, maximum</source>
        <translation>Exposant, maximum</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>Dé&amp;cimales</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Résultat, décimales</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Mode d&apos;a&amp;rrondi</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Résultat, mode d&apos;arrondi</translation>
    </message>
</context>
<context>
    <name>PracticeRecorder</name>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>History of your answers</source>
        <translation>Historique de vos réponses</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s · median %2 s</source>
        <translation>%1 s · médiane %2 s</translation>
    </message>
    <message>
        <source>The practice journal was damaged. It has been moved to %1, and a new journal has been begun.</source>
        <translation>Le journal d’entraînement était endommagé. Il a été déplacé vers %1, et un nouveau journal a été commencé.</translation>
    </message>
    <message>
        <source>Your answers are not kept in the practice journal. %1</source>
        <translation>Vos réponses ne sont pas gardées dans le journal d’entraînement. %1</translation>
    </message>
    <message>
        <source>Practice Journal</source>
        <translation>Journal d’entraînement</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>+-1,234,567,890.00</source>
        <translation>+-1,234,567,890.00</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Change the question font</source>
        <translation>Modifier la police de la question</translation>
    </message>
    <message>
        <source>Change the answer font</source>
        <translation>Modifier la police de la réponse</translation>
    </message>
</context>
<context>
    <name>QuestionDisplayForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>%1 to the power of %2</source>
        <translation>%1 puissance %2</translation>
    </message>
    <message>
        <source>negative %1</source>
        <extracomment>%1 is a number without its minus sign.</extracomment>
        <translation>moins %1</translation>
    </message>
    <message>
        <source>root of degree %2 of %1</source>
        <translation>racine d&apos;indice %2 de %1</translation>
    </message>
    <message>
        <source>square root of %1</source>
        <translation>racine carrée de %1</translation>
    </message>
    <message>
        <source>cube root of %1</source>
        <translation>racine cubique de %1</translation>
    </message>
    <message>
        <source>%2st root of %1</source>
        <translation>racine %2e de %1</translation>
    </message>
    <message>
        <source>%2nd root of %1</source>
        <translation>racine %2e de %1</translation>
    </message>
    <message>
        <source>%2rd root of %1</source>
        <translation>racine %2e de %1</translation>
    </message>
    <message>
        <source>%2th root of %1</source>
        <translation>racine %2e de %1</translation>
    </message>
    <message>
        <source>open parenthesis %1 close parenthesis to the power of %2</source>
        <translation>parenthèse ouvrante %1 parenthèse fermante puissance %2</translation>
    </message>
</context>
<context>
    <name>RootsConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number from which we take a root. It must be smaller than (or equal to) the maximum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus petite valeur autorisée pour le nombre dont on extrait la racine. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle doit être supérieure ou égale à 0 et peut comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number from which we take a root. It must be larger than (or equal to) the minimum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>La plus grande valeur autorisée pour le nombre dont on extrait la racine. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle doit être supérieure ou égale à 0 et peut comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>The smallest allowed value for the root. It must be smaller than (or equal to) the maximum number provided.

This must greater than 0.</source>
        <translation>La plus petite valeur autorisée pour l&apos;indice de la racine. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The largest allowed value for the root. It must be larger than (or equal to) the minimum number provided.

This must be greater than 0.</source>
        <translation>La plus grande valeur autorisée pour l&apos;indice de la racine. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Results must be integers only.</source>
        <translation>Les résultats doivent être uniquement des entiers.</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the root, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Nombre de chiffres après la virgule souhaité dans le résultat. S&apos;il est inférieur à celui que produit l&apos;extraction de la racine, le résultat sera arrondi selon le mode d&apos;arrondi choisi.

Doit être supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Méthode utilisée pour arrondir le résultat à un nombre donné de chiffres après la virgule.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Tronquer&lt;/span&gt; : supprime simplement les chiffres en trop.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Arrondir&lt;/span&gt; : arrondit le nombre de la manière habituelle avant de tronquer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronquer</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrondir</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erreur de validation de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Chaque intervalle demande des nombres complets : un signe moins seul n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>Minimum of root must be greater than zero.</source>
        <translation>L&apos;indice minimum de la racine doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>There are no possible answers for the ranges you have entered.</source>
        <translation>Aucune réponse n&apos;est possible avec les intervalles indiqués.</translation>
    </message>
    <message>
        <source>Maximum of root must be greater than zero.</source>
        <translation>L&apos;indice maximum de la racine doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>Le maximum de la base est inférieur au minimum.</translation>
    </message>
    <message>
        <source>Maximum root is smaller than the minimum.</source>
        <translation>L&apos;indice maximum est inférieur au minimum.</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Le nombre de décimales doit être un entier de 0 à 100.</translation>
    </message>
    <message>
        <source>Roots must be whole numbers from 1 to 1000.</source>
        <translation>Les racines doivent être des nombres entiers de 1 à 1000.</translation>
    </message>
    <message>
        <source>Base numbers must be from 0 to 99999999999999999999999999999999999999999999.</source>
        <translation>Les nombres de base doivent être compris entre 0 et 99999999999999999999999999999999999999999999.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Nombre &amp;minimum</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Base, minimum</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Nombre ma&amp;ximum</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Base, maximum</translation>
    </message>
    <message>
        <source>Mi&amp;n Root</source>
        <translation>Indice mi&amp;nimum</translation>
    </message>
    <message>
        <source>Root, minimum</source>
        <translation>Indice de la racine, minimum</translation>
    </message>
    <message>
        <source>M&amp;ax Root</source>
        <translation>Indice max&amp;imum</translation>
    </message>
    <message>
        <source>Root, maximum</source>
        <translation>Indice de la racine, maximum</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Entiers &amp;uniquement</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Résultat, entiers uniquement</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>Dé&amp;cimales</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Résultat, décimales</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Mode d&apos;a&amp;rrondi</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Résultat, mode d&apos;arrondi</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Correct - %1</source>
        <translation>Exactes - %1</translation>
    </message>
    <message>
        <source>Wrong - %1</source>
        <translation>Fausses - %1</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Exactes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Correct: %1   Wrong: %2</source>
        <translation>Exactes : %1   Fausses : %2</translation>
    </message>
</context>
<context>
    <name>SubtractionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>La plus petite valeur autorisée pour le premier nombre de la soustraction. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.

La réponse aura autant de chiffres après la virgule que celui des deux nombres qui en a le plus.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>La plus grande valeur autorisée pour le premier nombre de la soustraction. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.

La réponse aura autant de chiffres après la virgule que celui des deux nombres qui en a le plus.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Second nombre</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>La plus petite valeur autorisée pour le second nombre de la soustraction. Elle doit être inférieure (ou égale) au nombre maximum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.

La réponse aura autant de chiffres après la virgule que celui des deux nombres qui en a le plus.</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>La plus grande valeur autorisée pour le second nombre de la soustraction. Elle doit être supérieure (ou égale) au nombre minimum indiqué.

Elle peut être négative et comporter un nombre quelconque de décimales. Le nombre généré aura autant de chiffres après la virgule que celle des valeurs minimum et maximum qui en a le plus.

La réponse aura autant de chiffres après la virgule que celui des deux nombres qui en a le plus.</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>Le plus grand nombre en premier</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Si la case est cochée, les nombres générés sont présentés avec le plus grand en premier et le plus petit en second. Sinon, ils sont utilisés tels quels.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erreur de validation de l&apos;intervalle</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Chaque intervalle demande des nombres complets : un signe moins seul n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>Le maximum du premier nombre est inférieur au minimum.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>Le maximum du second nombre est inférieur au minimum.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Nombre &amp;minimum</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Premier nombre, minimum</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Nombre ma&amp;ximum</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Premier nombre, maximum</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Nombre minimum</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Second nombre, minimum</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Nombre max&amp;imum</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Second nombre, maximum</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>&amp;Le plus grand nombre en premier</translation>
    </message>
</context>
</TS>
