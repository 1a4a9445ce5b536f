<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdditionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primeiro número</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primeiro número, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>O menor valor permitido para o primeiro número da adição. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.

A resposta terá tantas casas decimais quanto o mais preciso entre o primeiro e o segundo número.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primeiro número, máximo</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>O maior valor permitido para o primeiro número da adição. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.

A resposta terá tantas casas decimais quanto o mais preciso entre o primeiro e o segundo número.</translation>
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
        <source>Mi&amp;n Number</source>
        <translation>&amp;Número mínimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Segundo número, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the addition. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>O menor valor permitido para o segundo número da adição. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.

A resposta terá tantas casas decimais quanto o mais preciso entre o primeiro e o segundo número.</translation>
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
        <source>The largest allowed value for the second number in the addition. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>O maior valor permitido para o segundo número da adição. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.

A resposta terá tantas casas decimais quanto o mais preciso entre o primeiro e o segundo número.</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>Mai&amp;or número primeiro</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>Maior número primeiro</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Se marcada, o maior dos números gerados será apresentado como primeiro número e o menor como segundo. Caso contrário, os números gerados serão usados sem modificação.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erro de validação do intervalo</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo precisa de números completos: um sinal de menos sozinho não é um número.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>O máximo do primeiro número é menor que o mínimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>O máximo do segundo número é menor que o mínimo.</translation>
    </message>
</context>
<context>
    <name>DivisionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primeiro número</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primeiro número, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O menor valor permitido para o primeiro número da divisão. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primeiro número, máximo</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O maior valor permitido para o primeiro número da divisão. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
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
        <source>Mi&amp;n Number</source>
        <translation>&amp;Número mínimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Segundo número, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the division. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O menor valor permitido para o segundo número da divisão. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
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
        <source>The largest allowed value for the second number in the division. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O maior valor permitido para o segundo número da divisão. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Somente inteiros</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Resultado, somente inteiros</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Results must be integers only.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;In order to generate problems with only integer results, numbers must be factored. Factoring is an inherently difficult process. &lt;span style=&quot; font-weight:600;&quot;&gt;For large numbers, this can become very, very slow.&lt;/span&gt; For most reasonable numbers for mental arithmetic, it is very fast, but you have been warned.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Somente resultados inteiros.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Para gerar problemas só com resultados inteiros, os números precisam ser fatorados. Fatorar é um processo inerentemente difícil. &lt;span style=&quot; font-weight:600;&quot;&gt;Com números grandes, isso pode ficar muito, muito lento.&lt;/span&gt; Para a maioria dos números razoáveis para cálculo mental, é muito rápido, mas você foi avisado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Casas decimais</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Resultado, casas decimais</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the division, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>O número desejado de casas decimais do resultado. Se a divisão produzir mais casas, o resultado será arredondado de acordo com o modo de arredondamento escolhido.

Deve ser 0 ou mais.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modo de a&amp;rredondamento</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Resultado, modo de arredondamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Método usado para arredondar o resultado para um certo número de casas decimais.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncar&lt;/span&gt;: simplesmente descarta os dígitos excedentes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Arredondar&lt;/span&gt;: arredonda o número da forma usual antes de truncar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arredondar</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>Mai&amp;or número primeiro</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>Maior número primeiro</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Se marcada, o maior dos números gerados será apresentado como primeiro número e o menor como segundo. Caso contrário, os números gerados serão usados sem modificação.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erro de validação do intervalo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>As casas decimais devem ser um número inteiro de 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo precisa de números completos: um sinal de menos sozinho não é um número.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>O máximo do primeiro número é menor que o mínimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>O máximo do segundo número é menor que o mínimo.</translation>
    </message>
    <message>
        <source>Range of first number has no divisors within range of last number.</source>
        <translation>O intervalo do primeiro número não tem divisores dentro do intervalo do segundo número.</translation>
    </message>
    <message>
        <source>The range of the last number holds only zero, and no number can be divided by zero.</source>
        <translation>O intervalo do segundo número contém apenas o zero, e nenhum número pode ser dividido por zero.</translation>
    </message>
</context>
<context>
    <name>DivisionModule</name>
    <message>
        <source>Finding divisors, please wait...</source>
        <translation>Procurando divisores, aguarde...</translation>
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
        <translation>Por dia</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sessão</translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% certas</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;Keep a practice journal</source>
        <translation>&amp;Manter um diário de prática</translation>
    </message>
    <message>
        <source>&amp;Module:</source>
        <translation>&amp;Módulo:</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Acerto por dia</translation>
    </message>
    <message>
        <source>Median time per day</source>
        <translation>Tempo mediano por dia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitado</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>Missed questions</source>
        <translation>Perguntas erradas</translation>
    </message>
    <message>
        <source>&amp;Sessions</source>
        <translation>&amp;Sessões</translation>
    </message>
    <message>
        <source>M&amp;issed questions, newest first</source>
        <translation>Perguntas &amp;erradas, as mais recentes primeiro</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>C&amp;lear…</source>
        <translation>&amp;Limpar…</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potências</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raízes</translation>
    </message>
    <message>
        <source>%1 right of %2</source>
        <translation>%1 certas de %2</translation>
    </message>
    <message>
        <source>no timed answer</source>
        <translation>nenhuma resposta cronometrada</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>This session: %1.</source>
        <translation>Esta sessão: %1.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Ainda não há respostas.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The journal is off: answers are not kept.</source>
        <translation>O diário está desligado: as respostas não são guardadas.</translation>
    </message>
    <message>
        <source>The journal is off. %1</source>
        <translation>O diário está desligado. %1</translation>
    </message>
    <message>
        <source>Median time per answer</source>
        <translation>Tempo mediano por resposta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2</source>
        <translation>Não foi possível gravar o diário em %1: %2</translation>
    </message>
    <message>
        <source>the journal is off</source>
        <translation>o diário está desligado</translation>
    </message>
    <message>
        <source>Export the Journal</source>
        <translation>Exportar o diário</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Clear the Journal</source>
        <translation>Limpar o diário</translation>
    </message>
    <message>
        <source>Delete every answer kept in the practice journal? This cannot be undone.</source>
        <translation>Apagar todas as respostas do diário de prática? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Earlier days: %1.</source>
        <translation>Dias anteriores: %1.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Não é possível gravar na pasta %1.</translation>
    </message>
    <message>
        <source>The journal was written by a newer Arithmo; it is left as it is.</source>
        <translation>O diário foi escrito por um Arithmo mais novo; ele fica como está.</translation>
    </message>
    <message>
        <source>The journal %1 is damaged and cannot be moved aside.</source>
        <translation>O diário %1 está danificado e não pode ser posto de lado.</translation>
    </message>
    <message>
        <source>Another program keeps the journal %1 locked.</source>
        <translation>Outro programa mantém o diário %1 bloqueado.</translation>
    </message>
    <message>
        <source>The disk that holds the journal %1 is full.</source>
        <translation>O disco que contém o diário %1 está cheio.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written: %2</source>
        <translation>O diário %1 não pode ser gravado: %2</translation>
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
        <translation>Digite sua resposta aqui.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Avaliação</translation>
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
&lt;p style=&quot;margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Sans&apos;; font-size:10pt;&quot;&gt;Bem-vindo!&lt;/span&gt;&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Praticar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>DIvision</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potências</translation>
    </message>
    <message>
        <source>Roots</source>
        <translation>Raízes</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>About Arithmo</source>
        <translation>Sobre o Arithmo</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Sobre o Qt</translation>
    </message>
    <message>
        <source>Written by the Arithmo developers.</source>
        <translation>Escrito pelos desenvolvedores do Arithmo.</translation>
    </message>
    <message>
        <source>Icons and manual by the Arithmo developers.</source>
        <translation>Ícones e manual pelos desenvolvedores do Arithmo.</translation>
    </message>
    <message>
        <source>Distributed under the GNU General Public License, version 3 or later.</source>
        <translation>Distribuído sob a Licença Pública Geral GNU, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>Arithmo speaks English, German, Spanish, French, Italian and Brazilian Portuguese.</source>
        <translation>O Arithmo fala inglês, alemão, espanhol, francês, italiano e português do Brasil.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Correto!</translation>
    </message>
    <message>
        <source>Wrong! %1</source>
        <translation>Errado! %1</translation>
    </message>
    <message>
        <source>Total: %1  Correct/Wrong: %2/%3  %4%5 success rate</source>
        <translation>Total: %1  Corretas/Erradas: %2/%3  %4%5 de acertos</translation>
    </message>
</context>
<context>
    <name>MultiplicationConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primeiro número</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primeiro número, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O menor valor permitido para o primeiro número da multiplicação. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primeiro número, máximo</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O maior valor permitido para o primeiro número da multiplicação. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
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
        <source>Mi&amp;n Number</source>
        <translation>&amp;Número mínimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Segundo número, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the multiplication. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O menor valor permitido para o segundo número da multiplicação. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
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
        <source>The largest allowed value for the second number in the multiplication. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O maior valor permitido para o segundo número da multiplicação. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Casas decimais</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Resultado, casas decimais</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the multiplication, the result will be rounded according to the currently set rounding mode.

Should be 0 or more. The number of digits after the decimal point of the result will be at most the sum of the number of digits after the decimal point of the first and second numbers.</source>
        <translation>O número desejado de casas decimais do resultado. Se a multiplicação produzir mais casas, o resultado será arredondado de acordo com o modo de arredondamento escolhido.

Deve ser 0 ou mais. O resultado terá no máximo tantas casas decimais quanto o primeiro e o segundo número somados.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modo de a&amp;rredondamento</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Resultado, modo de arredondamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Método usado para arredondar o resultado para um certo número de casas decimais.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncar&lt;/span&gt;: simplesmente descarta os dígitos excedentes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Arredondar&lt;/span&gt;: arredonda o número da forma usual antes de truncar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arredondar</translation>
    </message>
    <message>
        <source>&amp;Largest number first</source>
        <translation>Mai&amp;or número primeiro</translation>
    </message>
    <message>
        <source>Largest number first</source>
        <translation>Maior número primeiro</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Se marcada, o maior dos números gerados será apresentado como primeiro número e o menor como segundo. Caso contrário, os números gerados serão usados sem modificação.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erro de validação do intervalo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>As casas decimais devem ser um número inteiro de 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo precisa de números completos: um sinal de menos sozinho não é um número.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>O máximo do primeiro número é menor que o mínimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>O máximo do segundo número é menor que o mínimo.</translation>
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
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Base</translation>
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
        <source>The smallest allowed value for the base number which is raised to a power. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O menor valor permitido para a base que é elevada a uma potência. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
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
        <source>The largest allowed value for the base number which is raised to a power. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O maior valor permitido para a base que é elevada a uma potência. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Expoente</translation>
    </message>
    <message>
        <source>Mi&amp;n Power</source>
        <translation>Expoente mí&amp;nimo</translation>
    </message>
    <message>
        <source>Power, minimum</source>
        <translation>Expoente, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the exponent. It must be smaller than (or equal to) the maximum number provided.

This must be positive.</source>
        <translation>O menor valor permitido para o expoente. Não pode ser maior que o máximo informado.

Deve ser positivo.</translation>
    </message>
    <message>
        <source>M&amp;ax Power</source>
        <translation>Expoente máx&amp;imo</translation>
    </message>
    <message>
        <source>Power, maximum</source>
        <translation>Expoente, máximo</translation>
    </message>
    <message>
        <source>The largest allowed value for the exponent. It must be larger than (or equal to) the minimum number provided.

This must be positive.</source>
        <translation>O maior valor permitido para o expoente. Não pode ser menor que o mínimo informado.

Deve ser positivo.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Casas decimais</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Resultado, casas decimais</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the exponentiation, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>O número desejado de casas decimais do resultado. Se a potenciação produzir mais casas, o resultado será arredondado de acordo com o modo de arredondamento escolhido.

Deve ser 0 ou mais.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modo de a&amp;rredondamento</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Resultado, modo de arredondamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Método usado para arredondar o resultado para um certo número de casas decimais.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Truncar&lt;/span&gt;: simplesmente descarta os dígitos excedentes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Arredondar&lt;/span&gt;: arredonda o número da forma usual antes de truncar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arredondar</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erro de validação do intervalo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>As casas decimais devem ser um número inteiro de 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo precisa de números completos: um sinal de menos sozinho não é um número.</translation>
    </message>
    <message>
        <source>Powers must be whole numbers from 0 to 1000.</source>
        <translation>Os expoentes devem ser números inteiros de 0 a 1000.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>O máximo da base é menor que o mínimo.</translation>
    </message>
    <message>
        <source>Maximum power is smaller than the minimum.</source>
        <translation>O expoente máximo é menor que o mínimo.</translation>
    </message>
</context>
<context>
    <name>PracticeRecorder</name>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Histórico…</translation>
    </message>
    <message>
        <source>History of your answers</source>
        <translation>Histórico das suas respostas</translation>
    </message>
    <message>
        <source>Answer time</source>
        <translation>Tempo de resposta</translation>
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
        <translation>O diário de prática estava danificado. Ele foi movido para %1, e um novo diário foi começado.</translation>
    </message>
    <message>
        <source>Your answers are not kept in the practice journal. %1</source>
        <translation>Suas respostas não são guardadas no diário de prática. %1</translation>
    </message>
    <message>
        <source>Practice Journal</source>
        <translation>Diário de prática</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>+-1,234,567,890.00</source>
        <translation>+-1,234,567,890.00</translation>
    </message>
    <message>
        <source>Change the question font</source>
        <translation>Alterar a fonte da pergunta</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Change the answer font</source>
        <translation>Alterar a fonte da resposta</translation>
    </message>
</context>
<context>
    <name>QuestionDisplayForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 mais %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 dividido por %2</translation>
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
        <translation>raiz de índice %2 de %1</translation>
    </message>
    <message>
        <source>square root of %1</source>
        <translation>raiz quadrada de %1</translation>
    </message>
    <message>
        <source>cube root of %1</source>
        <translation>raiz cúbica de %1</translation>
    </message>
    <message>
        <source>%2st root of %1</source>
        <translation>raiz de índice %2 de %1</translation>
    </message>
    <message>
        <source>%2nd root of %1</source>
        <translation>raiz de índice %2 de %1</translation>
    </message>
    <message>
        <source>%2rd root of %1</source>
        <translation>raiz de índice %2 de %1</translation>
    </message>
    <message>
        <source>%2th root of %1</source>
        <translation>raiz de índice %2 de %1</translation>
    </message>
    <message>
        <source>open parenthesis %1 close parenthesis to the power of %2</source>
        <translation>abre parênteses %1 fecha parênteses elevado a %2</translation>
    </message>
</context>
<context>
    <name>RootsConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>Base Number</source>
        <translation>Radicando</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>Base number, minimum</source>
        <translation>Radicando, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the base number from which we take a root. It must be smaller than (or equal to) the maximum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O menor valor permitido para o radicando, o número do qual se extrai a raiz. Não pode ser maior que o máximo informado.

Deve ser maior ou igual a 0 e pode ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>Base number, maximum</source>
        <translation>Radicando, máximo</translation>
    </message>
    <message>
        <source>The largest allowed value for the base number from which we take a root. It must be larger than (or equal to) the minimum number provided.

This must be greater than or equal to 0, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.</source>
        <translation>O maior valor permitido para o radicando, o número do qual se extrai a raiz. Não pode ser menor que o mínimo informado.

Deve ser maior ou igual a 0 e pode ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Raiz</translation>
    </message>
    <message>
        <source>Mi&amp;n Root</source>
        <translation>Índice mí&amp;nimo</translation>
    </message>
    <message>
        <source>Root, minimum</source>
        <translation>Índice da raiz, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the root. It must be smaller than (or equal to) the maximum number provided.

This must greater than 0.</source>
        <translation>O menor valor permitido para o índice da raiz. Não pode ser maior que o máximo informado.

Deve ser maior que 0.</translation>
    </message>
    <message>
        <source>M&amp;ax Root</source>
        <translation>Índice máx&amp;imo</translation>
    </message>
    <message>
        <source>Root, maximum</source>
        <translation>Índice da raiz, máximo</translation>
    </message>
    <message>
        <source>The largest allowed value for the root. It must be larger than (or equal to) the minimum number provided.

This must be greater than 0.</source>
        <translation>O maior valor permitido para o índice da raiz. Não pode ser menor que o mínimo informado.

Deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>&amp;Somente inteiros</translation>
    </message>
    <message>
        <source>Result, integers only</source>
        <translation>Resultado, somente inteiros</translation>
    </message>
    <message>
        <source>Results must be integers only.</source>
        <translation>Os resultados devem ser somente números inteiros.</translation>
    </message>
    <message>
        <source>&amp;Decimal Places</source>
        <translation>&amp;Casas decimais</translation>
    </message>
    <message>
        <source>Result, decimal places</source>
        <translation>Resultado, casas decimais</translation>
    </message>
    <message>
        <source>The desired number of digits after the decimal point in the result. If less than that produced by the root, the result will be rounded according to the currently set rounding mode.

Should be 0 or more.</source>
        <translation>O número desejado de casas decimais do resultado. Se a radiciação produzir mais casas, o resultado será arredondado de acordo com o modo de arredondamento escolhido.

Deve ser 0 ou mais.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Rounding Mode</source>
        <translation>Modo de a&amp;rredondamento</translation>
    </message>
    <message>
        <source>Result, rounding mode</source>
        <translation>Resultado, modo de arredondamento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Method to use when rounding the result to a certain number of digits after the decimal point.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncate&lt;/span&gt;: Simply chops off extra digits.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Round&lt;/span&gt;: Rounds the number in the standard way before truncating.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Método usado para arredondar o resultado para um certo número de casas decimais.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Truncar&lt;/span&gt;: simplesmente descarta os dígitos excedentes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Arredondar&lt;/span&gt;: arredonda o número da forma usual antes de truncar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Truncar</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arredondar</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erro de validação do intervalo</translation>
    </message>
    <message>
        <source>Decimal places must be a whole number from 0 to 100.</source>
        <translation>As casas decimais devem ser um número inteiro de 0 a 100.</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo precisa de números completos: um sinal de menos sozinho não é um número.</translation>
    </message>
    <message>
        <source>Base numbers must be from 0 to 99999999999999999999999999999999999999999999.</source>
        <translation>Os radicandos devem estar entre 0 e 99999999999999999999999999999999999999999999.</translation>
    </message>
    <message>
        <source>Roots must be whole numbers from 1 to 1000.</source>
        <translation>Os índices das raízes devem ser números inteiros de 1 a 1000.</translation>
    </message>
    <message>
        <source>Minimum of root must be greater than zero.</source>
        <translation>O índice mínimo da raiz deve ser maior que zero.</translation>
    </message>
    <message>
        <source>There are no possible answers for the ranges you have entered.</source>
        <translation>Não há respostas possíveis para os intervalos informados.</translation>
    </message>
    <message>
        <source>Maximum of root must be greater than zero.</source>
        <translation>O índice máximo da raiz deve ser maior que zero.</translation>
    </message>
    <message>
        <source>Maximum of base number is smaller than the minimum.</source>
        <translation>O máximo do radicando é menor que o mínimo.</translation>
    </message>
    <message>
        <source>Maximum root is smaller than the minimum.</source>
        <translation>O índice máximo é menor que o mínimo.</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Correct - %1</source>
        <translation>Corretas - %1</translation>
    </message>
    <message>
        <source>Wrong - %1</source>
        <translation>Erradas - %1</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corretas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Correct: %1   Wrong: %2</source>
        <translation>Corretas: %1   Erradas: %2</translation>
    </message>
</context>
<context>
    <name>SubtractionConfigFrame</name>
    <message>
        <source>Frame</source>
        <translation>Quadro</translation>
    </message>
    <message>
        <source>First Number</source>
        <translation>Primeiro número</translation>
    </message>
    <message>
        <source>&amp;Min Number</source>
        <translation>Número &amp;mínimo</translation>
    </message>
    <message>
        <source>First number, minimum</source>
        <translation>Primeiro número, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the first number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>O menor valor permitido para o primeiro número da subtração. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.

A resposta terá tantas casas decimais quanto o mais preciso entre o primeiro e o segundo número.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Ma&amp;x Number</source>
        <translation>Número má&amp;ximo</translation>
    </message>
    <message>
        <source>First number, maximum</source>
        <translation>Primeiro número, máximo</translation>
    </message>
    <message>
        <source>The largest allowed value for the first number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>O maior valor permitido para o primeiro número da subtração. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.

A resposta terá tantas casas decimais quanto o mais preciso entre o primeiro e o segundo número.</translation>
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
        <source>Mi&amp;n Number</source>
        <translation>&amp;Número mínimo</translation>
    </message>
    <message>
        <source>Second number, minimum</source>
        <translation>Segundo número, mínimo</translation>
    </message>
    <message>
        <source>The smallest allowed value for the second number in the subtraction. It must be smaller than (or equal to) the maximum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>O menor valor permitido para o segundo número da subtração. Não pode ser maior que o máximo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.

A resposta terá tantas casas decimais quanto o mais preciso entre o primeiro e o segundo número.</translation>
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
        <source>The largest allowed value for the second number in the subtraction. It must be larger than (or equal to) the minimum number provided.

This can be negative, and include any number of decimal places. The generated number will have as many digits after the decimal point as the most supplied between the minimum and maximum values.

The answer will contain as many digits after the decimal place as the most used by the first and second numbers.</source>
        <translation>O maior valor permitido para o segundo número da subtração. Não pode ser menor que o mínimo informado.

Pode ser negativo e ter qualquer número de casas decimais. O número gerado terá tantas casas decimais quanto o mais preciso entre o mínimo e o máximo.

A resposta terá tantas casas decimais quanto o mais preciso entre o primeiro e o segundo número.</translation>
    </message>
    <message>
        <source>&amp;Largest Number First</source>
        <translation>Mai&amp;or número primeiro</translation>
    </message>
    <message>
        <source>Largest Number First</source>
        <translation>Maior número primeiro</translation>
    </message>
    <message>
        <source>If checked, whatever numbers are generated will be presented with the largest number as the first number, and the smallest one as the second number. Otherwise, what ever is generated will be used without modification.</source>
        <translation>Se marcada, o maior dos números gerados será apresentado como primeiro número e o menor como segundo. Caso contrário, os números gerados serão usados sem modificação.</translation>
    </message>
    <message>
        <source>Range Validation Error</source>
        <translation>Erro de validação do intervalo</translation>
    </message>
    <message>
        <source>Every range needs a complete number: a minus sign alone is not one.</source>
        <translation>Cada intervalo precisa de números completos: um sinal de menos sozinho não é um número.</translation>
    </message>
    <message>
        <source>Maximum of first number is smaller than the minimum.</source>
        <translation>O máximo do primeiro número é menor que o mínimo.</translation>
    </message>
    <message>
        <source>Maximum of last number is smaller than the minimum.</source>
        <translation>O máximo do segundo número é menor que o mínimo.</translation>
    </message>
</context>
</TS>
