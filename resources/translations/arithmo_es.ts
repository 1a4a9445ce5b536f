<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdditionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>El menor valor permitido para el primer número de la suma. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.

La respuesta tendrá tantas cifras decimales como el que más tenga de los dos números.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>El mayor valor permitido para el primer número de la suma. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.

La respuesta tendrá tantas cifras decimales como el que más tenga de los dos números.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>El menor valor permitido para el segundo número de la suma. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.

La respuesta tendrá tantas cifras decimales como el que más tenga de los dos números.</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>El mayor valor permitido para el segundo número de la suma. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.

La respuesta tendrá tantas cifras decimales como el que más tenga de los dos números.</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>El número mayor primero</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Si está marcado, los números generados se presentan con el mayor como primer número y el menor como segundo. Si no, se usan tal como se han generado.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Error de validación del intervalo</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo necesita números completos: un signo menos solo no lo es.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>El máximo del primer número es menor que el mínimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>El máximo del segundo número es menor que el mínimo.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primer número, mínimo</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primer número, máximo</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Número mínimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Segundo número, mínimo</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Número máx&amp;imo</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Segundo número, máximo</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>E&amp;l número mayor primero</translation>
    </message>
</context>
<context>
    <name>DivisionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El menor valor permitido para el primer número de la división. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El mayor valor permitido para el primer número de la división. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El menor valor permitido para el segundo número de la división. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El mayor valor permitido para el segundo número de la división. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Results must be integers only.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;In order to generate problems with only integer results, numbers must be factored. Factoring is an inherently difficult process. &lt;span style=&quot; font-weight:600;&quot;&gt;For large numbers, this can become very, very slow.&lt;/span&gt; For most reasonable numbers for mental arithmetic, it is very fast, but you have been warned.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Los resultados deben ser solo números enteros.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Para generar problemas con resultados enteros hay que factorizar los números, y la factorización es un proceso difícil por naturaleza. &lt;span style=&quot; font-weight:600;&quot;&gt;Con números grandes puede volverse muy, muy lenta.&lt;/span&gt; Con la mayoría de los números razonables para el cálculo mental es muy rápida, pero queda avisado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the division, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Número de cifras decimales que se desea en el resultado. Si es menor que el que produce la división, el resultado se redondeará según el modo de redondeo elegido.

Debe ser 0 o más.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Método para redondear el resultado a un número dado de cifras decimales.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncar&lt;/span&gt;: simplemente descarta las cifras sobrantes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Redondear&lt;/span&gt;: redondea el número de la forma habitual antes de truncar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redondear</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>El número mayor primero</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Si está marcado, los números generados se presentan con el mayor como primer número y el menor como segundo. Si no, se usan tal como se han generado.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Error de validación del intervalo</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo necesita números completos: un signo menos solo no lo es.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>El máximo del primer número es menor que el mínimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>El máximo del segundo número es menor que el mínimo.</translation>
    </message>
    <message>
        <source>Range of first number has no divisors within range of last number.</source>
        <translation>El intervalo del primer número no tiene divisores dentro del intervalo del segundo número.</translation>
    </message>
    <message>
        <source>The range of the last number holds only zero, and no number can be divided by zero.</source>
        <translation>El intervalo del segundo número solo contiene el cero, y ningún número se puede dividir entre cero.</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Los decimales deben ser un número entero de 0 a 100.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primer número, mínimo</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primer número, máximo</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Número mínimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Segundo número, mínimo</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Número máx&amp;imo</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Segundo número, máximo</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Solo enteros</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Resultado, solo enteros</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Decimales</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Resultado, decimales</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modo de &amp;redondeo</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Resultado, modo de redondeo</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>E&amp;l número mayor primero</translation>
    </message>
</context>
<context>
    <name>DivisionModule</name>
    <message>
        <source>Finding divisors, please wait...</source>
        <translation>Buscando divisores, espere por favor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Per day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% correctas</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Keep a practice journal</source>
        <translation>&amp;Llevar un diario de práctica</translation>
    </message>
    <message>
        <source>&amp;Module:</source>
        <translation>&amp;Módulo:</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Acierto por día</translation>
    </message>
    <message>
        <source>Median time per day</source>
        <translation>Mediana del tiempo por día</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation>Preguntas falladas</translation>
    </message>
    <message>
        <source>&amp;Sessions</source>
        <translation>&amp;Sesiones</translation>
    </message>
    <message>
        <source>M&amp;issed questions, newest first</source>
        <translation>Preguntas &amp;falladas, las más recientes primero</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Vaciar…</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>%1 right of %2</source>
        <translation>%1 correctas de %2</translation>
    </message>
    <message>
        <source>no timed answer</source>
        <translation>ninguna respuesta cronometrada</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This session: %1.</source>
        <translation>Esta sesión: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Aún no hay respuestas.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The journal is off: answers are not kept.</source>
        <translation>El diario está desactivado: las respuestas no se guardan.</translation>
    </message>
    <message>
        <source>The journal is off. %1</source>
        <translation>El diario está desactivado. %1</translation>
    </message>
    <message>
        <source>Median time per answer</source>
        <translation>Tiempo mediano por respuesta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2</source>
        <translation>No se pudo escribir el diario en %1: %2</translation>
    </message>
    <message>
        <source>the journal is off</source>
        <translation>el diario está desactivado</translation>
    </message>
    <message>
        <source>Export the Journal</source>
        <translation>Exportar el diario</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear the Journal</source>
        <translation>Vaciar el diario</translation>
    </message>
    <message>
        <source>Delete every answer kept in the practice journal? This cannot be undone.</source>
        <translation>¿Borrar todas las respuestas del diario de práctica? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Earlier days: %1.</source>
        <translation>Días anteriores: %1.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>The journal was written by a newer Arithmo; it is left as it is.</source>
        <translation>El diario lo escribió un Arithmo más reciente; se deja como está.</translation>
    </message>
    <message>
        <source>The journal %1 is damaged and cannot be moved aside.</source>
        <translation>El diario %1 está dañado y no se puede apartar.</translation>
    </message>
    <message>
        <source>Another program keeps the journal %1 locked.</source>
        <translation>Otro programa mantiene bloqueado el diario %1.</translation>
    </message>
    <message>
        <source>The disk that holds the journal %1 is full.</source>
        <translation>El disco que contiene el diario %1 está lleno.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written: %2</source>
        <translation>No se puede escribir el diario %1: %2</translation>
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
        <translation>Escriba aquí su respuesta.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Corrección</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Sans&apos;; font-size:10pt;&quot;&gt;¡Bienvenido!&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>DIvision</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raíces</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>About Arithmo</source>
        <translation>Acerca de Arithmo</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>Written by the Arithmo developers.</source>
        <translation>Escrito por los desarrolladores de Arithmo.</translation>
    </message>
    <message>
        <source>Icons and manual by the Arithmo developers.</source>
        <translation>Iconos y manual de los desarrolladores de Arithmo.</translation>
    </message>
    <message>
        <source>Distributed under the GNU General Public License, version 3 or later.</source>
        <translation>Distribuido bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Wrong! %1</source>
        <translation>¡Incorrecto! %1</translation>
    </message>
    <message>
        <source>Total: %1  Correct/Wrong: %2/%3  %4%5 success rate</source>
        <translation>Total: %1  Correctas/Incorrectas: %2/%3  %4%5 de aciertos</translation>
    </message>
    <message>
        <source>Arithmo speaks English, German, Spanish, French, Italian and Brazilian Portuguese.</source>
        <translation>Arithmo habla inglés, alemán, español, francés, italiano y portugués de Brasil.</translation>
    </message>
</context>
<context>
    <name>MultiplicationConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El menor valor permitido para el primer número de la multiplicación. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El mayor valor permitido para el primer número de la multiplicación. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El menor valor permitido para el segundo número de la multiplicación. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El mayor valor permitido para el segundo número de la multiplicación. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the multiplication, the result will be rounded according to the currently set rounding mode.

Should be 0 or more. The number of digits after the decimal point of the result will be at most the sum of the number of digits after the decimal point of the first and second numbers.</source>
        <translation>Número de cifras decimales que se desea en el resultado. Si es menor que el que produce la multiplicación, el resultado se redondeará según el modo de redondeo elegido.

Debe ser 0 o más. El resultado tendrá como mucho tantas cifras decimales como el primer y el segundo número juntos.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Método para redondear el resultado a un número dado de cifras decimales.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncar&lt;/span&gt;: simplemente descarta las cifras sobrantes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Redondear&lt;/span&gt;: redondea el número de la forma habitual antes de truncar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redondear</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>El número mayor primero</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Si está marcado, los números generados se presentan con el mayor como primer número y el menor como segundo. Si no, se usan tal como se han generado.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Error de validación del intervalo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Los decimales deben ser un número entero de 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo necesita números completos: un signo menos solo no lo es.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>El máximo del primer número es menor que el mínimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>El máximo del segundo número es menor que el mínimo.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primer número, mínimo</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primer número, máximo</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Número mínimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Segundo número, mínimo</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Número máx&amp;imo</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Segundo número, máximo</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Decimales</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Resultado, decimales</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modo de &amp;redondeo</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Resultado, modo de redondeo</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>E&amp;l número mayor primero</translation>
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
        <translation>Marco</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number which is raised to a power. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El menor valor permitido para la base que se eleva a una potencia. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number which is raised to a power. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El mayor valor permitido para la base que se eleva a una potencia. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Exponente</translation>
    </message>
    <message>
        <source>The smallest allowed value for the exponent. It must be smaller than (or equal to) the maximum number provided.

This must be positive.</source>
        <translation>El menor valor permitido para el exponente. Debe ser menor que el número máximo indicado (o igual a él).

Debe ser positivo.</translation>
    </message>
    <message>
        <source>The largest allowed value for the exponent. It must be larger than (or equal to) the minimum number provided.

This must be positive.</source>
        <translation>El mayor valor permitido para el exponente. Debe ser mayor que el número mínimo indicado (o igual a él).

Debe ser positivo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the exponentiation, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Número de cifras decimales que se desea en el resultado. Si es menor que el que produce la potencia, el resultado se redondeará según el modo de redondeo elegido.

Debe ser 0 o más.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Método para redondear el resultado a un número dado de cifras decimales.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncar&lt;/span&gt;: simplemente descarta las cifras sobrantes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Redondear&lt;/span&gt;: redondea el número de la forma habitual antes de truncar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redondear</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Error de validación del intervalo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Los decimales deben ser un número entero de 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo necesita números completos: un signo menos solo no lo es.</translation>
    </message>
    <message>
        <source>Powers must be whole numbers from 0 to 1000.</source>
        <translation>Los exponentes deben ser números enteros de 0 a 1000.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>El máximo de la base es menor que el mínimo.</translation>
    </message>
    <message>
        <source>Maximum power is smaller than the minimum.</source>
        <translation>El exponente máximo es menor que el mínimo.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Base, mínimo</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Base, máximo</translation>
    </message>
    <message>
        <source>Mi&amp;n Power</source>
        <translation>Exponente mí&amp;nimo</translation>
    </message>
    <message>
        <source>Power, minimum</source>
        <translation>Exponente, mínimo</translation>
    </message>
    <message>
        <source>M&amp;ax Power</source>
        <translation>Exponente máx&amp;imo</translation>
    </message>
    <message>
        <source>Power, maximum</source>
        <translation>Exponente, máximo</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Decimales</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Resultado, decimales</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modo de &amp;redondeo</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Resultado, modo de redondeo</translation>
    </message>
</context>
<context>
    <name>PracticeRecorder</name>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historial…</translation>
    </message>
    <message>
        <source>History of your answers</source>
        <translation>Historial de tus respuestas</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Tiempo de respuesta</translation>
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
        <translation>El diario de práctica estaba dañado. Se ha movido a %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>Your answers are not kept in the practice journal. %1</source>
        <translation>Tus respuestas no se guardan en el diario de práctica. %1</translation>
    </message>
    <message>
        <source>Practice Journal</source>
        <translation>Diario de práctica</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Tipos de letra</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>+-1,234,567,890.00</source>
        <translation>+-1,234,567,890.00</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Change the question font</source>
        <translation>Cambiar la fuente de la pregunta</translation>
    </message>
    <message>
        <source>Change the answer font</source>
        <translation>Cambiar la fuente de la respuesta</translation>
    </message>
</context>
<context>
    <name>QuestionDisplayForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 dividido entre %2</translation>
    </message>
    <message>
        <source>%1 to the power of %2</source>
        <translation>%1 elevado a %2</translation>
    </message>
    <message>
        <source>negative %1</source>
        <extracomment>%1 is a number without its minus sign.</extracomment>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>root of degree %2 of %1</source>
        <translation>raíz de índice %2 de %1</translation>
    </message>
    <message>
        <source>square root of %1</source>
        <translation>raíz cuadrada de %1</translation>
    </message>
    <message>
        <source>cube root of %1</source>
        <translation>raíz cúbica de %1</translation>
    </message>
    <message>
        <source>%2st root of %1</source>
        <translation>raíz de índice %2 de %1</translation>
    </message>
    <message>
        <source>%2nd root of %1</source>
        <translation>raíz de índice %2 de %1</translation>
    </message>
    <message>
        <source>%2rd root of %1</source>
        <translation>raíz de índice %2 de %1</translation>
    </message>
    <message>
        <source>%2th root of %1</source>
        <translation>raíz de índice %2 de %1</translation>
    </message>
    <message>
        <source>open parenthesis %1 close parenthesis to the power of %2</source>
        <translation>abre paréntesis %1 cierra paréntesis elevado a %2</translation>
    </message>
</context>
<context>
    <name>RootsConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number from which we take a root. It must be smaller than (or equal to) the maximum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El menor valor permitido para el número del que se extrae la raíz. Debe ser menor que el número máximo indicado (o igual a él).

Debe ser mayor o igual que 0 y puede tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number from which we take a root. It must be larger than (or equal to) the minimum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>El mayor valor permitido para el número del que se extrae la raíz. Debe ser mayor que el número mínimo indicado (o igual a él).

Debe ser mayor o igual que 0 y puede tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raíz</translation>
    </message>
    <message>
        <source>The smallest allowed value for the root. It must be smaller than (or equal to) the maximum number provided.

This must greater than 0.</source>
        <translation>El menor valor permitido para el índice de la raíz. Debe ser menor que el número máximo indicado (o igual a él).

Debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The largest allowed value for the root. It must be larger than (or equal to) the minimum number provided.

This must be greater than 0.</source>
        <translation>El mayor valor permitido para el índice de la raíz. Debe ser mayor que el número mínimo indicado (o igual a él).

Debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Results must be integers only.</source>
        <translation>Los resultados deben ser solo números enteros.</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the root, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>Número de cifras decimales que se desea en el resultado. Si es menor que el que produce la raíz, el resultado se redondeará según el modo de redondeo elegido.

Debe ser 0 o más.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Método para redondear el resultado a un número dado de cifras decimales.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncar&lt;/span&gt;: simplemente descarta las cifras sobrantes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Redondear&lt;/span&gt;: redondea el número de la forma habitual antes de truncar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redondear</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Error de validación del intervalo</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo necesita números completos: un signo menos solo no lo es.</translation>
    </message>
    <message>
        <source>Minimum of root must be greater than zero.</source>
        <translation>El índice mínimo de la raíz debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>There are no possible answers for the ranges you have entered.</source>
        <translation>No hay respuestas posibles para los intervalos indicados.</translation>
    </message>
    <message>
        <source>Maximum of root must be greater than zero.</source>
        <translation>El índice máximo de la raíz debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>El máximo de la base es menor que el mínimo.</translation>
    </message>
    <message>
        <source>Maximum root is smaller than the minimum.</source>
        <translation>El índice máximo es menor que el mínimo.</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>Los decimales deben ser un número entero de 0 a 100.</translation>
    </message>
    <message>
        <source>Roots must be whole numbers from 1 to 1000.</source>
        <translation>Las raíces deben ser números enteros de 1 a 1000.</translation>
    </message>
    <message>
        <source>Base numbers must be from 0 to 99999999999999999999999999999999999999999999.</source>
        <translation>Los números base deben estar entre 0 y 99999999999999999999999999999999999999999999.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Base, mínimo</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Base, máximo</translation>
    </message>
    <message>
        <source>Mi&amp;n Root</source>
        <translation>Índice mí&amp;nimo</translation>
    </message>
    <message>
        <source>Root, minimum</source>
        <translation>Índice de la raíz, mínimo</translation>
    </message>
    <message>
        <source>M&amp;ax Root</source>
        <translation>Índice máx&amp;imo</translation>
    </message>
    <message>
        <source>Root, maximum</source>
        <translation>Índice de la raíz, máximo</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Solo enteros</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Resultado, solo enteros</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Decimales</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Resultado, decimales</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modo de &amp;redondeo</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Resultado, modo de redondeo</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Correct - %1</source>
        <translation>Correctas - %1</translation>
    </message>
    <message>
        <source>Wrong - %1</source>
        <translation>Incorrectas - %1</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>Correct: %1   Wrong: %2</source>
        <translation>Correctas: %1   Incorrectas: %2</translation>
    </message>
</context>
<context>
    <name>SubtractionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>El menor valor permitido para el primer número de la resta. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.

La respuesta tendrá tantas cifras decimales como el que más tenga de los dos números.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>El mayor valor permitido para el primer número de la resta. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.

La respuesta tendrá tantas cifras decimales como el que más tenga de los dos números.</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Second Number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>El menor valor permitido para el segundo número de la resta. Debe ser menor que el número máximo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.

La respuesta tendrá tantas cifras decimales como el que más tenga de los dos números.</translation>
    </message>
    <message>
        <source>The largest allowed value for the second number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>El mayor valor permitido para el segundo número de la resta. Debe ser mayor que el número mínimo indicado (o igual a él).

Puede ser negativo y tener cualquier cantidad de decimales. El número generado tendrá tantas cifras decimales como el que más tenga de los valores mínimo y máximo.

La respuesta tendrá tantas cifras decimales como el que más tenga de los dos números.</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>El número mayor primero</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Si está marcado, los números generados se presentan con el mayor como primer número y el menor como segundo. Si no, se usan tal como se han generado.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Error de validación del intervalo</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo necesita números completos: un signo menos solo no lo es.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>El máximo del primer número es menor que el mínimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>El máximo del segundo número es menor que el mínimo.</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primer número, mínimo</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primer número, máximo</translation>
    </message>
    <message>
        <source>Mi&amp;n Number</source>
        <translation>&amp;Número mínimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Segundo número, mínimo</translation>
    </message>
    <message>
        <source>M&amp;ax Number</source>
        <translation>Número máx&amp;imo</translation>
    </message>
    <message>
        <source>Second number, maximum</source>
        <translation>Segundo número, máximo</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>E&amp;l número mayor primero</translation>
    </message>
</context>
</TS>
