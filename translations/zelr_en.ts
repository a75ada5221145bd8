<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>zelr</name>
    <message>
        <source>o tipo de luminária %1 não existe</source>
        <translation>fixture type %1 does not exist</translation>
    </message>
    <message>
        <source>o endereço DMX %1 não é um canal de universo algum</source>
        <translation>DMX address %1 is not a channel of any universe</translation>
    </message>
    <message>
        <source>os canais vão de %1 a %2, além do canal 512 do universo %3</source>
        <translation>its channels run from %1 to %2, past channel 512 of universe %3</translation>
    </message>
    <message>
        <source> e de mais %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>inclui posições de luminárias livres (%1): uma luminária criada ali entra no grupo</source>
        <translation>includes unused fixture numbers (%1): a fixture created there joins the group</translation>
    </message>
    <message>
        <source>passo %1 parte %2</source>
        <translation>step %1 part %2</translation>
    </message>
    <message>
        <source>não tem cores</source>
        <translation>has no colors</translation>
    </message>
    <message>
        <source>usa a cor %1, que não existe</source>
        <translation>uses color %1, which does not exist</translation>
    </message>
    <message>
        <source>não pinta grupo algum</source>
        <translation>paints no group</translation>
    </message>
    <message>
        <source>o fade entre as cores (%1 s) é maior que a troca das cores (%2 s)</source>
        <translation>the color fade (%1 s) is longer than the color change (%2 s)</translation>
    </message>
    <message>
        <source>o fade entre os passos (%1 s) é maior que o tempo do passo %2 (%3 s)</source>
        <translation>the step fade (%1 s) is longer than the time of step %2 (%3 s)</translation>
    </message>
    <message>
        <source>inicia a cena %1, que não existe</source>
        <translation>starts scene %1, which does not exist</translation>
    </message>
    <message>
        <source>o nome também é usado na posição %1</source>
        <translation>the same name is also used by number %1</translation>
    </message>
    <message>
        <source>adicionada</source>
        <translation>added</translation>
    </message>
    <message>
        <source>adicionado</source>
        <translation>added</translation>
    </message>
    <message>
        <source>removida</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>removido</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>Versão do formato</source>
        <translation>Format version</translation>
    </message>
    <message>
        <source>não enviado</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Universo na saída DMX %1</source>
        <translation>Universe on DMX output %1</translation>
    </message>
    <message>
        <source>Art-Net do universo %1</source>
        <translation>Art-Net for universe %1</translation>
    </message>
    <message>
        <source>senha do administrador alterada</source>
        <translation>administrator password changed</translation>
    </message>
    <message>
        <source>senha de execução alterada</source>
        <translation>run-only password changed</translation>
    </message>
    <message>
        <source>Canais</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Quantidade de canais</source>
        <translation>Number of channels</translation>
    </message>
    <message>
        <source>Tipo de luminária</source>
        <translation>Fixture type</translation>
    </message>
    <message>
        <source>Universo DMX</source>
        <translation>DMX universe</translation>
    </message>
    <message>
        <source>Canal DMX</source>
        <translation>Start address</translation>
    </message>
    <message>
        <source>posições livres %1</source>
        <translation>unused fixture numbers %1</translation>
    </message>
    <message>
        <source>luminárias incluídas: %1</source>
        <translation>fixtures added: %1</translation>
    </message>
    <message>
        <source>luminárias retiradas: %1</source>
        <translation>fixtures taken out: %1</translation>
    </message>
    <message>
        <source>1 alteração</source>
        <translation>1 change</translation>
    </message>
    <message>
        <source>%1 alterações</source>
        <translation>%1 changes</translation>
    </message>
    <message>
        <source>Nenhuma alteração</source>
        <translation>No changes</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Efeito</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>passo %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>Tempo deste passo</source>
        <translation>Step time</translation>
    </message>
    <message>
        <source>passo %1 parte %2 removida</source>
        <translation>step %1 part %2 removed</translation>
    </message>
    <message>
        <source>passo %1 parte %2 adicionada</source>
        <translation>step %1 part %2 added</translation>
    </message>
    <message>
        <source>Fade entre os passos</source>
        <translation>Fade between steps</translation>
    </message>
    <message>
        <source>passo %1 removido</source>
        <translation>step %1 removed</translation>
    </message>
    <message>
        <source>passo %1 adicionado</source>
        <translation>step %1 added</translation>
    </message>
    <message>
        <source>* Desligar</source>
        <translation>* Blackout</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minuto</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>agora antes de %1</source>
        <translation>now before %1</translation>
    </message>
    <message>
        <source>agora o último</source>
        <translation>now the last</translation>
    </message>
    <message>
        <source>a posição %1 aparece duas vezes</source>
        <translation>slot %1 appears twice</translation>
    </message>
    <message>
        <source>use &quot;address&quot; ou &quot;universe&quot; e &quot;channel&quot;, não os dois</source>
        <translation>use &quot;address&quot; or &quot;universe&quot; and &quot;channel&quot;, not both</translation>
    </message>
    <message>
        <source>a luminária %1 está livre: ponha-a em &quot;freeSlotMembers&quot;</source>
        <translation>fixture %1 is free: put it in &quot;freeSlotMembers&quot;</translation>
    </message>
    <message>
        <source>deve ser uma lista crescente de posições, como &quot;0, 4-639&quot;</source>
        <translation>must be an ascending list of slots, such as &quot;0, 4-639&quot;</translation>
    </message>
    <message>
        <source>a luminária %1 está em uso: ponha-a em &quot;members&quot;</source>
        <translation>fixture %1 is in use: put it in &quot;members&quot;</translation>
    </message>
    <message>
        <source>a posição %1 já está em uso ou repetida</source>
        <translation>slot %1 is already in use or repeated</translation>
    </message>
    <message>
        <source>estes bytes fariam a posição %1 ficar em uso</source>
        <translation>these bytes would put slot %1 in use</translation>
    </message>
    <message>
        <source>não é um documento de configuração do zelr (esperado &quot;%1&quot;)</source>
        <translation>not a zelr configuration document (expected &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>o nome ao lado não confere: a posição %1 se chama &quot;%2&quot;</source>
        <translation>the name beside it does not match: slot %1 is called &quot;%2&quot;</translation>
    </message>
    <message>
        <source>não é um documento JSON válido (%1, no caractere %2)</source>
        <translation>not a valid JSON document (%1, at character %2)</translation>
    </message>
    <message>
        <source>use &quot;colors&quot; ou &quot;colorBytes&quot;, um dos dois</source>
        <translation>use &quot;colors&quot; or &quot;colorBytes&quot;, not both</translation>
    </message>
    <message>
        <source>deve ser &quot;zero&quot; ou um objeto com &quot;zero&quot; e &quot;bytes&quot;</source>
        <translation>must be &quot;zero&quot; or an object with &quot;zero&quot; and &quot;bytes&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um passo ou parte que a cena não toca</source>
        <translation>&quot;%1&quot; is not a step or part the scene does not play</translation>
    </message>
    <message>
        <source>&quot;%1&quot; aparece duas vezes</source>
        <translation>&quot;%1&quot; appears twice</translation>
    </message>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Branco</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Ambar</source>
        <translation>Amber</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Verde lima</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Parâmetro</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Troca das cores</source>
        <translation>Color change</translation>
    </message>
    <message>
        <source>Fade entre as cores</source>
        <translation>Fade between colors</translation>
    </message>
    <message>
        <source>Canal Strobo</source>
        <translation>Strobe channel</translation>
    </message>
    <message>
        <source>Canal Efeito</source>
        <translation>Effect channel</translation>
    </message>
    <message>
        <source>C. Parâmetro</source>
        <translation>Param. ch.</translation>
    </message>
    <message>
        <source>C. Velocidade</source>
        <translation>Speed ch.</translation>
    </message>
    <message>
        <source>Canal Qtd. Px.</source>
        <translation>Pixel count ch.</translation>
    </message>
    <message>
        <source>Canal Total Px.</source>
        <translation>Total pixels ch.</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Mês</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Dia da semana</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>Equipamento</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tipos de luminárias</source>
        <translation>Fixture types</translation>
    </message>
    <message>
        <source>Luminárias</source>
        <translation>Fixtures</translation>
    </message>
    <message>
        <source>Cenas</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>Agendamentos</source>
        <translation>Schedules</translation>
    </message>
    <message>
        <source>Luminária</source>
        <translation>Fixture</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Agendamento</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Cor fixa</source>
        <translation>Static color</translation>
    </message>
    <message>
        <source>Cores alternadas</source>
        <translation>Alternating colors</translation>
    </message>
    <message>
        <source>Cores alternadas com fade</source>
        <translation>Alternating colors with fade</translation>
    </message>
    <message>
        <source>Degrade esquerda</source>
        <translation>Gradient to the left</translation>
    </message>
    <message>
        <source>Degrade direita</source>
        <translation>Gradient to the right</translation>
    </message>
    <message>
        <source>Pontos aleatórios</source>
        <translation>Random pixels</translation>
    </message>
    <message>
        <source>deve ser um objeto</source>
        <translation>must be an object</translation>
    </message>
    <message>
        <source>falta este campo</source>
        <translation>this field is missing</translation>
    </message>
    <message>
        <source>campo desconhecido</source>
        <translation>unknown field</translation>
    </message>
    <message>
        <source>deve ser um número inteiro de %1 a %2</source>
        <translation>must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>deve ser um texto</source>
        <translation>must be a text</translation>
    </message>
    <message>
        <source>deve ser uma lista</source>
        <translation>must be a list</translation>
    </message>
    <message>
        <source>a lista deve ter %1 itens</source>
        <translation>the list must have %1 items</translation>
    </message>
    <message>
        <source>a lista deve ter de %1 a %2 itens</source>
        <translation>the list must have %1 to %2 items</translation>
    </message>
    <message>
        <source>texto com mais de %1 caracteres</source>
        <translation>text longer than %1 characters</translation>
    </message>
    <message>
        <source>o texto só pode ter letras do Latin-1 (ISO 8859-1)</source>
        <translation>the text may only hold Latin-1 letters (ISO 8859-1)</translation>
    </message>
    <message>
        <source>não pode ser vazio</source>
        <translation>must not be empty</translation>
    </message>
    <message>
        <source>deve ter %1 bytes em hexadecimal (%2 dígitos)</source>
        <translation>must be %1 bytes in hexadecimal (%2 digits)</translation>
    </message>
    <message>
        <source>estes bytes não dão o texto de &quot;%1&quot;</source>
        <translation>these bytes do not spell the text of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 problemas novos na configuração</source>
        <translation>%1 new problems in the configuration</translation>
    </message>
    <message>
        <source>Veja &quot;Verificar configuração&quot; no menu Tabelas.</source>
        <translation>See &quot;Check configuration&quot; in the Tables menu.</translation>
    </message>
    <message>
        <source>Nenhum item</source>
        <translation>No items</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>canal(is)</source>
        <translation>channel(s)</translation>
    </message>
    <message>
        <source>Un=%1 Ch=%2</source>
        <translation>Universe %1, address %2</translation>
    </message>
    <message>
        <source>Passos=%1</source>
        <translation>Steps: %1</translation>
    </message>
    <message>
        <source>Há alterações não salvas nesta tela.</source>
        <translation>This screen has unsaved changes.</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Continuar editando</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>Verificar configuração</source>
        <translation>Check configuration</translation>
    </message>
    <message>
        <source>Nenhum problema</source>
        <translation>No problems</translation>
    </message>
    <message>
        <source>1 erro</source>
        <translation>1 error</translation>
    </message>
    <message>
        <source>%1 erros</source>
        <translation>%1 errors</translation>
    </message>
    <message>
        <source>1 aviso</source>
        <translation>1 warning</translation>
    </message>
    <message>
        <source>%1 avisos</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado</source>
        <translation>No problems found</translation>
    </message>
    <message>
        <source>A configuração pode ser enviada como está.</source>
        <translation>The configuration can be sent as it is.</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Aviso: </source>
        <translation>Warning: </translation>
    </message>
    <message>
        <source>Grupos de luminárias</source>
        <translation>Fixture groups</translation>
    </message>
    <message>
        <source>Marcar todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar todos</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Quer mesmo excluir?</source>
        <translation>Delete it?</translation>
    </message>
    <message>
        <source>Esta cor está sendo usada em %% cena(s), remova a cor das cenas e tente apagar esta cor novamente.</source>
        <translation>This color is used in %% scene(s). Remove it from those scenes, then delete it again.</translation>
    </message>
    <message>
        <source>Criar mais luminárias deste tipo ao salvar</source>
        <translation>Create more fixtures of this type on save</translation>
    </message>
    <message>
        <source>Quantidade total</source>
        <translation>Total quantity</translation>
    </message>
    <message>
        <source>Apagar TODAS as %% luminárias</source>
        <translation>Delete all %% fixtures</translation>
    </message>
    <message>
        <source>Esta luminária está sendo usada em %% grupo(s) de luminária(s), altere os grupos e tente apagar novamente.</source>
        <translation>This fixture is used in %% fixture group(s). Change those groups, then delete it again.</translation>
    </message>
    <message>
        <source>R = Red / Vermelho</source>
        <translation>R = Red</translation>
    </message>
    <message>
        <source>G = Green / Verde</source>
        <translation>G = Green</translation>
    </message>
    <message>
        <source>B = Blue / Azul</source>
        <translation>B = Blue</translation>
    </message>
    <message>
        <source>W = White / Branco</source>
        <translation>W = White</translation>
    </message>
    <message>
        <source>A = Ambar</source>
        <translation>A = Amber</translation>
    </message>
    <message>
        <source>U = UV</source>
        <translation>U = UV</translation>
    </message>
    <message>
        <source>Y = Ciano</source>
        <translation>Y = Cyan</translation>
    </message>
    <message>
        <source>L = Verde lima</source>
        <translation>L = Lime</translation>
    </message>
    <message>
        <source>D = Dimmer</source>
        <translation>D = Dimmer</translation>
    </message>
    <message>
        <source>S = Strobo</source>
        <translation>S = Strobe</translation>
    </message>
    <message>
        <source>E = Efeito</source>
        <translation>E = Effect</translation>
    </message>
    <message>
        <source>P = Parametro da luminária</source>
        <translation>P = Fixture parameter</translation>
    </message>
    <message>
        <source>V = Velocidade</source>
        <translation>V = Speed</translation>
    </message>
    <message>
        <source>C = Quantidade de pixels no efeito</source>
        <translation>C = Pixel count in the effect</translation>
    </message>
    <message>
        <source>T = Total de pixels na saída</source>
        <translation>T = Total pixels on the output</translation>
    </message>
    <message>
        <source>X = Ignorar canal</source>
        <translation>X = Ignore channel</translation>
    </message>
    <message>
        <source>Sequencia dos canais DMX</source>
        <translation>DMX channel layout</translation>
    </message>
    <message>
        <source>Informe no campo acima  os canais DMX em sequencia por função/tipo de acordo com as letras abaixo:</source>
        <translation>Type the fixture&apos;s DMX channels in order above, one letter per channel function:</translation>
    </message>
    <message>
        <source>Este tipo de luminária está sendo usado em %% luminária(s), altere as luminárias e tente apagar novamente.</source>
        <translation>This fixture type is used by %% fixture(s). Change those fixtures, then delete it again.</translation>
    </message>
    <message>
        <source>Passo</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Simular passo</source>
        <translation>Preview step</translation>
    </message>
    <message>
        <source>Parte</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Simular cena completa</source>
        <translation>Preview whole scene</translation>
    </message>
    <message>
        <source>Esta cena está sendo usada em %% agendamento(s), altere os agendamentos e tente apagar novamente.</source>
        <translation>This scene is used by %% schedule(s). Change those schedules, then delete it again.</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Selecionados</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remover</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>&quot;* Todos os meses&quot;,Janeiro,Fevereiro,Março,Abril,Maio,Junho,Julho,Agosto,Setembro,Outubro,Novembro,Dezembro</source>
        <translation>&quot;* Every month&quot;,January,February,March,April,May,June,July,August,September,October,November,December</translation>
    </message>
    <message>
        <source>&quot;* Todos os dias&quot;,Segunda-feira,Terça-feira,Quarta-feira,Quinta-feira,Sexta-feira,Sábado,Domingo</source>
        <translation>&quot;* Every day&quot;,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday</translation>
    </message>
    <message>
        <source>* Todos os dias</source>
        <translation>* Every day</translation>
    </message>
    <message>
        <source>Ordem dos agendamentos</source>
        <translation>Schedule order</translation>
    </message>
    <message>
        <source>Abaixo (menos prioridade)</source>
        <translation>Down (lower priority)</translation>
    </message>
    <message>
        <source>Acima (mais prioridade)</source>
        <translation>Up (higher priority)</translation>
    </message>
    <message>
        <source>Mapa DMX</source>
        <translation>DMX patch map</translation>
    </message>
    <message>
        <source>Alterar ordem dos agendamentos</source>
        <translation>Change schedule order</translation>
    </message>
    <message>
        <source>Editar tabelas</source>
        <translation>Edit tables</translation>
    </message>
    <message>
        <source>Tipos de luminária, luminárias, grupos, cores, cenas e agendamentos</source>
        <translation>Fixture types, fixtures, groups, colors, scenes and schedules</translation>
    </message>
    <message>
        <source>Universos DMX</source>
        <translation>DMX universes</translation>
    </message>
    <message>
        <source>Configuração dos universos DMX</source>
        <translation>DMX universe setup</translation>
    </message>
    <message>
        <source>Senhas</source>
        <translation>Passwords</translation>
    </message>
    <message>
        <source>Alterar as senhas deste Orvanta ZEL</source>
        <translation>Change this Orvanta ZEL&apos;s passwords</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Alterar a data e hora</source>
        <translation>Set the date and time</translation>
    </message>
    <message>
        <source>Rede</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Alterar a configuração de rede</source>
        <translation>Change the network settings</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Reiniciar este Orvanta ZEL</source>
        <translation>Restart this Orvanta ZEL</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Backup de todos os dados deste Orvanta ZEL</source>
        <translation>Back up all of this Orvanta ZEL&apos;s data</translation>
    </message>
    <message>
        <source>Restaurar backup</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Recuperar um backup existente neste Orvanta ZEL</source>
        <translation>Load an existing backup onto this Orvanta ZEL</translation>
    </message>
    <message>
        <source>ZEL ID</source>
        <translation>ZEL ID</translation>
    </message>
    <message>
        <source>Gerar um novo ID neste Orvanta ZEL</source>
        <translation>Give this Orvanta ZEL a new ID</translation>
    </message>
    <message>
        <source>Teste</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Testar os canais DMX das saídas</source>
        <translation>Test the DMX channels of the outputs</translation>
    </message>
    <message>
        <source>Idioma do ZEL</source>
        <translation>ZEL language</translation>
    </message>
    <message>
        <source>Alterar o idioma do display deste ZEL</source>
        <translation>Change the language of this ZEL&apos;s display</translation>
    </message>
    <message>
        <source>Editando:</source>
        <translation>Editing:</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Backup:</translation>
    </message>
    <message>
        <source>Tipos de luminária</source>
        <translation>Fixture types</translation>
    </message>
    <message>
        <source>Tabelas</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Universo %1: %2 luminária(s)</source>
        <translation>Universe %1: %2 fixture(s)</translation>
    </message>
    <message>
        <source>Nenhum canal compartilhado</source>
        <translation>No shared channels</translation>
    </message>
    <message>
        <source>%1 canal(is) usados por mais de uma luminária (em vermelho)</source>
        <translation>%1 channel(s) used by more than one fixture (in red)</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Próximo</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Simulação - luminárias </source>
        <translation>Preview: fixtures </translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo &quot;%1&quot;: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo &quot;%1&quot;: %2</source>
        <translation>Cannot create the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: o disco está cheio.</source>
        <translation>Cannot write the file &quot;%1&quot;: the disk is full.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; é um link simbólico e não foi gravado.</source>
        <translation>The file &quot;%1&quot; is a symbolic link and was not written.</translation>
    </message>
    <message>
        <source>Backup criado com sucesso.</source>
        <translation>Backup created.</translation>
    </message>
    <message>
        <source>Não foi possível criar o arquivo de backup.</source>
        <translation>Cannot create the backup file.</translation>
    </message>
    <message>
        <source>Todas os backups são armazendos com a senha padrão: &apos;%1&apos; e &apos;%2&apos;.</source>
        <translation>Every backup is stored with the default passwords: &apos;%1&apos; and &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Nome do backup</source>
        <translation>Backup name</translation>
    </message>
    <message>
        <source>Fazer backup</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Usar a data do dispositivo</source>
        <translation>Use this device&apos;s date</translation>
    </message>
    <message>
        <source>Digite a hora completa, como 08:30.</source>
        <translation>Type the whole time, such as 08:30.</translation>
    </message>
    <message>
        <source>Gerar um novo ID para este Orvanta ZEL agora? O ZEL será reiniciado, todos os controles remotos serão desconectados e ele só poderá ser acessado pelo novo ID ou pelo endereço IP na rede local.</source>
        <translation>Give this Orvanta ZEL a new ID now? The ZEL will restart, every remote will be disconnected, and it can then be reached only by the new ID or by its IP address on the local network.</translation>
    </message>
    <message>
        <source>Gerar novo ID</source>
        <translation>New ID</translation>
    </message>
    <message>
        <source>Atenção! Ao confirmar a geração de um novo ID para este ZEL pelo botão abaixo, o ZEL será reiniciado, todos os controles remotos serão desconectados imediatamente e só poderão acessar este ZEL pelo novo ID que será mostrado em seguida ou pelo endereço IP se estiver em uma rede local.</source>
        <translation>Warning! When you confirm a new ID for this ZEL with the button below, the ZEL restarts, every remote is disconnected at once, and they can reach this ZEL again only by the new ID shown next, or by its IP address on a local network.</translation>
    </message>
    <message>
        <source>Gerar um novo ID agora</source>
        <translation>Make a new ID now</translation>
    </message>
    <message>
        <source>Atenção! O novo ID deste ZEL é:</source>
        <translation>Note! This ZEL&apos;s new ID is:</translation>
    </message>
    <message>
        <source>este código também foi copiado para memória do seu dispositivo.</source>
        <translation>it has also been copied to your device&apos;s clipboard.</translation>
    </message>
    <message>
        <source>Alterar idioma do Orvanta ZEL</source>
        <translation>Orvanta ZEL display language</translation>
    </message>
    <message>
        <source>Alterar a rede do Orvanta ZEL? Novo endereço IP: %1 (máscara %2, gateway %3). O ZEL será reiniciado e este App deverá ser conectado novamente nesse endereço.</source>
        <translation>Change the Orvanta ZEL&apos;s network? New IP address: %1 (mask %2, gateway %3). The ZEL will restart and this app must connect again at that address.</translation>
    </message>
    <message>
        <source>Alterar a rede do Orvanta ZEL para obter um endereço IP automaticamente? O ZEL será reiniciado e este App deverá ser conectado novamente no endereço que o ZEL receber da rede.</source>
        <translation>Set the Orvanta ZEL to get an IP address automatically? The ZEL will restart and this app must connect again at the address the network gives it.</translation>
    </message>
    <message>
        <source>A rede do Orvanta ZEL foi alterada. Quando ele terminar de reiniciar, use &quot;Procurar na rede local&quot; para encontrar o novo endereço.</source>
        <translation>The Orvanta ZEL&apos;s network has changed. Once it has restarted, use &quot;Search the local network&quot; to find its new address.</translation>
    </message>
    <message>
        <source>Configurações de rede</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>Obter um endereço IP automaticamente</source>
        <translation>Get an IP address automatically</translation>
    </message>
    <message>
        <source>Endereço IP</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Máscara de sub-rede</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway padrão</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>As alterações serão aplicadas imediatamente. O ZEL será reiniciado.</source>
        <translation>Changes take effect at once. The ZEL will restart.</translation>
    </message>
    <message>
        <source>As letras das senhas ficam sempre minúsculas, como as telas de conexão as enviam.</source>
        <translation>Passwords are always kept in lower case, as the connection screens send them.</translation>
    </message>
    <message>
        <source>Senha do usuário apenas execução</source>
        <translation>Run-only user password</translation>
    </message>
    <message>
        <source>Senha do administrador</source>
        <translation>Administrator password</translation>
    </message>
    <message>
        <source>Reiniciar o Orvanta ZEL agora? Todos os controles remotos serão desconectados até que ele volte a ficar acessível.</source>
        <translation>Restart the Orvanta ZEL now? Every remote will be disconnected until it can be reached again.</translation>
    </message>
    <message>
        <source>Reiniciar ZEL</source>
        <translation>Restart ZEL</translation>
    </message>
    <message>
        <source>Atenção! O Orvanta ZEL pode demorar alguns instântes até ficar acessivel novamente depois da reinicialização.</source>
        <translation>Note! The Orvanta ZEL may take a few moments to become reachable again after a restart.</translation>
    </message>
    <message>
        <source>Reiniciar agora</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>As senhas do Orvanta ZEL passarão a ser as senhas padrão do backup: &apos;%1&apos; (usuário apenas execução) e &apos;%2&apos; (administrador).</source>
        <translation>The Orvanta ZEL&apos;s passwords will become the backup&apos;s default passwords: &apos;%1&apos; (run-only user) and &apos;%2&apos; (administrator).</translation>
    </message>
    <message>
        <source>As senhas do Orvanta ZEL passarão a ser as gravadas no backup.</source>
        <translation>The Orvanta ZEL&apos;s passwords will become those stored in the backup.</translation>
    </message>
    <message>
        <source>Arquivos de backup encontrados</source>
        <translation>Backup files found</translation>
    </message>
    <message>
        <source>Restaurar</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Remover backup</source>
        <translation>Remove backup</translation>
    </message>
    <message>
        <source>Testar saídas DMX</source>
        <translation>Test DMX outputs</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Canal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Saídas DMX físicas</source>
        <translation>Physical DMX outputs</translation>
    </message>
    <message>
        <source>Enviar Art-Net em BROADCAST</source>
        <translation>Broadcast Art-Net</translation>
    </message>
    <message>
        <source>Universo Art-Net</source>
        <translation>Art-Net universe</translation>
    </message>
    <message>
        <source>Orvanta ZEL não encontrado ou senha incorreta.</source>
        <translation>Orvanta ZEL not found, or wrong password.</translation>
    </message>
    <message>
        <source>Muitos controles remotos conectados neste Orvanta ZEL, tente novamente mais tarde.</source>
        <translation>Too many remotes are connected to this Orvanta ZEL. Try again later.</translation>
    </message>
    <message>
        <source>Orvanta ZEL não encontrado, senha incorreta ou muitos controles locais conectados.</source>
        <translation>Orvanta ZEL not found, wrong password, or too many local remotes connected.</translation>
    </message>
    <message>
        <source>Orvanta ZEL ficou offline.</source>
        <translation>The Orvanta ZEL went offline.</translation>
    </message>
    <message>
        <source>Versão do Orvanta ZEL não compatível com este App, atualize este App.</source>
        <translation>This Orvanta ZEL&apos;s version does not work with this app. Please update the app.</translation>
    </message>
    <message>
        <source>Conectando com o Orvanta ZEL...</source>
        <translation>Connecting to the Orvanta ZEL...</translation>
    </message>
    <message>
        <source>Conectando com o Orvanta ZEL (rede local)...</source>
        <translation>Connecting to the Orvanta ZEL (local network)...</translation>
    </message>
    <message>
        <source>Outro controle remoto está editando este Orvanta ZEL, aguarde o final da edição.</source>
        <translation>Another remote is editing this Orvanta ZEL. Please wait until it finishes.</translation>
    </message>
    <message>
        <source>Outro controle remoto está editando este Orvanta ZEL. Os dados dele serão buscados assim que a edição terminar.</source>
        <translation>Another remote is editing this Orvanta ZEL. Its data will be downloaded as soon as the editing ends.</translation>
    </message>
    <message>
        <source>Nenhum Orvanta ZEL atende neste endereço: a conexão foi recusada. Confira o endereço IP.</source>
        <translation>No Orvanta ZEL answers at this address: the connection was refused. Check the IP address.</translation>
    </message>
    <message>
        <source>Os dados deste Orvanta ZEL ainda não foram buscados; aguarde e tente novamente.</source>
        <translation>This Orvanta ZEL&apos;s data has not been downloaded yet. Wait and try again.</translation>
    </message>
    <message>
        <source>Este Orvanta ZEL está sem um Pen Drive válido conectado.</source>
        <translation>This Orvanta ZEL has no valid USB drive plugged in.</translation>
    </message>
    <message>
        <source>Procurando servidor da Orvanta...</source>
        <translation>Looking for Orvanta server...</translation>
    </message>
    <message>
        <source>Cenas:</source>
        <translation>Scenes:</translation>
    </message>
    <message>
        <source>Não foi possível criar uma cópia do arquivo de backup.</source>
        <translation>Cannot make a copy of the backup file.</translation>
    </message>
    <message>
        <source>&quot;Default&quot; é a imagem de fábrica, refeita a cada início do programa: as alterações são feitas em uma cópia com outro nome.</source>
        <translation>&quot;Default&quot; is the factory configuration, rebuilt every time the program starts: changes are made in a copy with another name.</translation>
    </message>
    <message>
        <source>Editar backup</source>
        <translation>Edit backup</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copiar backup e editar</source>
        <translation>Copy backup and edit</translation>
    </message>
    <message>
        <source>Fazer uma cópia e editar</source>
        <translation>Make a copy and edit</translation>
    </message>
    <message>
        <source>A senha não foi salva: o cofre de senhas do sistema recusou ou está bloqueado. A conexão continua, mas a senha terá de ser digitada de novo na próxima vez.</source>
        <translation>The password was not saved: the system&apos;s password store refused it or is locked. The connection goes on, but you will have to type the password again next time.</translation>
    </message>
    <message>
        <source>Digite o ID do Orvanta ZEL: 10 caracteres, começando pela letra a.</source>
        <translation>Type the Orvanta ZEL ID: 10 characters, starting with the letter a.</translation>
    </message>
    <message>
        <source>Digite a senha.</source>
        <translation>Type the password.</translation>
    </message>
    <message>
        <source>Digite o endereço IP do Orvanta ZEL, como 192.168.0.10.</source>
        <translation>Type the Orvanta ZEL&apos;s IP address, such as 192.168.0.10.</translation>
    </message>
    <message>
        <source>Os dados deste Orvanta ZEL mudaram ou ainda não foram buscados; nada foi enviado.</source>
        <translation>This Orvanta ZEL&apos;s data has changed or has not been downloaded yet; nothing was sent.</translation>
    </message>
    <message>
        <source>Conectar em um ZEL pela Nimbora</source>
        <translation>Connect to a ZEL through Nimbora</translation>
    </message>
    <message>
        <source>Conectar em um ZEL na rede local</source>
        <translation>Connect to a ZEL on the LAN</translation>
    </message>
    <message>
        <source>Editar backup offline</source>
        <translation>Edit a backup offline</translation>
    </message>
    <message>
        <source>Pasta de dados: %1</source>
        <translation>Data folder: %1</translation>
    </message>
    <message>
        <source>ex.:</source>
        <translation>e.g.</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Conexão Nimbora (internet)</source>
        <translation>Nimbora connection (internet)</translation>
    </message>
    <message>
        <source>Orvanta ZEL ID</source>
        <translation>Orvanta ZEL ID</translation>
    </message>
    <message>
        <source>Limpar lista</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Conexão pela rede local</source>
        <translation>Local network connection</translation>
    </message>
    <message>
        <source>Endereço IP do Orvanta ZEL</source>
        <translation>Orvanta ZEL IP address</translation>
    </message>
    <message>
        <source>Procurar na rede local</source>
        <translation>Search the local network</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Executando </source>
        <translation>Running </translation>
    </message>
    <message>
        <source>Aguardando o Orvanta ZEL...</source>
        <translation>Waiting for the Orvanta ZEL...</translation>
    </message>
    <message>
        <source>Conectado. Buscando dados do Orvanta ZEL...</source>
        <translation>Connected. Downloading data from the Orvanta ZEL...</translation>
    </message>
    <message>
        <source>Conectado. Enviando dados para o Orvanta ZEL...</source>
        <translation>Connected. Sending data to the Orvanta ZEL...</translation>
    </message>
    <message>
        <source>Orvanta ZEL não respondeu a solicitação, verifique a rede.</source>
        <translation>The Orvanta ZEL did not answer. Check the network.</translation>
    </message>
    <message>
        <source>Erro ao sincronizar com o Orvanta ZEL, tente novamente.</source>
        <translation>Could not sync with the Orvanta ZEL. Try again.</translation>
    </message>
    <message>
        <source>O Orvanta ZEL recusou a alteração.</source>
        <translation>The Orvanta ZEL refused the change.</translation>
    </message>
    <message>
        <source>A configuração deste Orvanta ZEL está incompleta: uma transferência anterior foi interrompida.</source>
        <translation>This Orvanta ZEL&apos;s configuration is incomplete: an earlier transfer was interrupted.</translation>
    </message>
    <message>
        <source>Enviar novamente ao Orvanta ZEL os últimos dados dele guardados neste aplicativo?</source>
        <translation>Send the Orvanta ZEL&apos;s last data kept in this app back to it?</translation>
    </message>
    <message>
        <source>Escolher um backup para restaurar no Orvanta ZEL?</source>
        <translation>Choose a backup to restore onto the Orvanta ZEL?</translation>
    </message>
    <message>
        <source>Os últimos dados deste Orvanta ZEL não estão mais neste aplicativo.</source>
        <translation>This app no longer holds this Orvanta ZEL&apos;s last data.</translation>
    </message>
    <message>
        <source>Remover o backup &quot;%1&quot;?</source>
        <translation>Remove the backup &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>O backup &quot;%1&quot; não existe mais.</source>
        <translation>The backup &quot;%1&quot; no longer exists.</translation>
    </message>
    <message>
        <source>imagem de fábrica</source>
        <translation>factory configuration</translation>
    </message>
    <message>
        <source>Não foi possível excluir o backup.</source>
        <translation>Cannot delete the backup.</translation>
    </message>
    <message>
        <source>Idioma do sistema</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Idioma do programa</source>
        <translation>Program language</translation>
    </message>
    <message>
        <source>lista os ZEL que respondem na rede local</source>
        <translation>list the units that answer on the local network</translation>
    </message>
    <message>
        <source>ID, contador de alterações, relógio, cena em execução, edição, pen drive, rede</source>
        <translation>ID, revision, clock, running scene, edit mode, USB drive, network</translation>
    </message>
    <message>
        <source>as cenas do ZEL: posição, nome, marca da cena em execução</source>
        <translation>the unit&apos;s scenes: slot, name, running mark</translation>
    </message>
    <message>
        <source>inicia uma cena, pela posição ou pelo nome</source>
        <translation>start a scene, by slot or by name</translation>
    </message>
    <message>
        <source>desliga a saída do ZEL</source>
        <translation>switch the unit&apos;s output off</translation>
    </message>
    <message>
        <source>acerta o relógio do ZEL (now, ou por ex. 2026-12-13T21:30:00)</source>
        <translation>set the unit&apos;s clock (now, or e.g. 2026-12-13T21:30:00)</translation>
    </message>
    <message>
        <source>toda a configuração do ZEL em um arquivo de backup (senhas padrão)</source>
        <translation>the unit&apos;s whole configuration into a backup file (default passwords)</translation>
    </message>
    <message>
        <source>substitui toda a configuração do ZEL (mostra o que muda e pergunta)</source>
        <translation>replace the unit&apos;s whole configuration (shows what changes, then asks)</translation>
    </message>
    <message>
        <source>a configuração como documento JSON (na saída padrão sem OUT)</source>
        <translation>the configuration as a JSON document (to standard output without OUT)</translation>
    </message>
    <message>
        <source>um documento JSON em um arquivo de backup</source>
        <translation>a JSON document into a backup file</translation>
    </message>
    <message>
        <source>o que muda da configuração A para a B</source>
        <translation>what changes from configuration A to B</translation>
    </message>
    <message>
        <source>erros e avisos de uma configuração (código de saída 1 com um erro)</source>
        <translation>errors and warnings of a configuration (exit code 1 on an error)</translation>
    </message>
    <message>
        <source>O ZEL no endereço &lt;address&gt; da rede local.</source>
        <translation>The unit at &lt;address&gt; on the local network.</translation>
    </message>
    <message>
        <source>O ZEL &lt;zelid&gt; pelo servidor Nimbora das configurações.</source>
        <translation>The unit &lt;zelid&gt; through the Nimbora server in the settings.</translation>
    </message>
    <message>
        <source>discover: espera respostas por &lt;ms&gt; milissegundos (padrão %1).</source>
        <translation>discover: listen &lt;ms&gt; milliseconds for answers (default %1).</translation>
    </message>
    <message>
        <source>O que fazer (veja acima).</source>
        <translation>What to do (see above).</translation>
    </message>
    <message>
        <source>Orvanta ZEL pela linha de comando, sobre os arquivos do zelr.</source>
        <translation>Orvanta ZEL from the command line, on the files of zelr.</translation>
    </message>
    <message>
        <source>Comandos:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>SOURCE é um arquivo de backup (uma imagem inteira), um documento de configuração (JSON) ou unit:</source>
        <translation>SOURCE is a backup file (a whole configuration), a configuration document (JSON), or unit:</translation>
    </message>
    <message>
        <source>(a imagem do ZEL indicado por --host ou --cloud).</source>
        <translation>(the configuration of the unit given by --host or --cloud).</translation>
    </message>
    <message>
        <source>A senha vem de ZELR_PASSWORD, senão do que o zelr guardou para o ZEL ID,</source>
        <translation>The password comes from ZELR_PASSWORD, else from what zelr saved for the ZEL ID,</translation>
    </message>
    <message>
        <source>senão é perguntada no terminal; nunca vem da linha de comando.</source>
        <translation>else it is asked on the terminal; never from the command line.</translation>
    </message>
    <message>
        <source>Códigos de saída:</source>
        <translation>Exit codes:</translation>
    </message>
    <message>
        <source>--wait recebe um número de milissegundos</source>
        <translation>--wait takes a number of milliseconds</translation>
    </message>
    <message>
        <source>indique o ZEL com --host ENDEREÇO ou --cloud ZELID</source>
        <translation>name the unit with --host ADDRESS or --cloud ZELID</translation>
    </message>
    <message>
        <source> (veja zelctl --help)</source>
        <translation> (see zelctl --help)</translation>
    </message>
    <message>
        <source>nenhum comando (veja zelctl --help)</source>
        <translation>no command given (see zelctl --help)</translation>
    </message>
    <message>
        <source>uso: zelctl %1</source>
        <translation>usage: zelctl %1</translation>
    </message>
    <message>
        <source>comando desconhecido &quot;%1&quot; (veja zelctl --help)</source>
        <translation>unknown command &quot;%1&quot; (see zelctl --help)</translation>
    </message>
    <message>
        <source>nenhum ZEL respondeu em %1 ms (sondagem enviada para %2)</source>
        <translation>no unit answered within %1 ms (probe sent to %2)</translation>
    </message>
    <message>
        <source>  0  feito</source>
        <translation>  0  done</translation>
    </message>
    <message>
        <source>  1  check encontrou um erro na configuração</source>
        <translation>  1  check found an error in the configuration</translation>
    </message>
    <message>
        <source>  2  uso: comando ou opção desconhecida, argumentos errados, sem senha</source>
        <translation>  2  usage: unknown command or option, wrong arguments, no password</translation>
    </message>
    <message>
        <source>  3  erro de arquivo: não foi possível ler ou gravar, ou não é backup nem documento</source>
        <translation>  3  file error: cannot read or write a file, or it is not a backup or document</translation>
    </message>
    <message>
        <source>  4  sem conexão: nada responde, ou a conexão caiu</source>
        <translation>  4  cannot connect: nothing answers, or the connection was lost</translation>
    </message>
    <message>
        <source>  5  login recusado: senha incorreta ou controles remotos demais no ZEL</source>
        <translation>  5  login refused: wrong password or too many remotes on the unit</translation>
    </message>
    <message>
        <source>  6  ZEL recusou: uma página ou comando foi recusado, ou o ZEL não pode aceitar agora</source>
        <translation>  6  unit refused: a page or command was refused, or the unit cannot take it now</translation>
    </message>
    <message>
        <source>%1: arquivo não encontrado</source>
        <translation>%1: no such file</translation>
    </message>
    <message>
        <source>%1: não foi possível ler: %2</source>
        <translation>%1: cannot read: %2</translation>
    </message>
    <message>
        <source>%1: não é um backup (%2 bytes) nem um documento de configuração (tem %3 bytes)</source>
        <translation>%1: neither a backup (%2 bytes) nor a configuration document (it has %3 bytes)</translation>
    </message>
    <message>
        <source>%1: não foi possível criar: %2</source>
        <translation>%1: cannot create: %2</translation>
    </message>
    <message>
        <source>%1: não foi possível gravar: %2</source>
        <translation>%1: cannot write: %2</translation>
    </message>
    <message>
        <source>nenhum problema</source>
        <translation>no findings</translation>
    </message>
    <message>
        <source>o ZEL não tem cena na posição %1</source>
        <translation>the unit has no scene in slot %1</translation>
    </message>
    <message>
        <source>o ZEL não tem cena com o nome &quot;%1&quot;</source>
        <translation>the unit has no scene named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 cenas se chamam &quot;%2&quot;: indique a posição</source>
        <translation>%1 scenes are named &quot;%2&quot;: give the slot instead</translation>
    </message>
    <message>
        <source>set-time recebe &quot;now&quot; ou uma data e hora como 2026-12-13T21:30:00</source>
        <translation>set-time takes &quot;now&quot; or a date and time like 2026-12-13T21:30:00</translation>
    </message>
    <message>
        <source>o relógio do ZEL vai de 2000 a 2255</source>
        <translation>the unit&apos;s clock runs from 2000 to 2255</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>id:                %1</source>
        <translation>id:             %1</translation>
    </message>
    <message>
        <source>contador:          %1</source>
        <translation>revision:       %1</translation>
    </message>
    <message>
        <source>relógio:           %1</source>
        <translation>clock:          %1</translation>
    </message>
    <message>
        <source>cena em execução:  %1</source>
        <translation>running scene:  %1</translation>
    </message>
    <message>
        <source>nenhuma (desligado)</source>
        <translation>none (off)</translation>
    </message>
    <message>
        <source>edição:            %1</source>
        <translation>edit mode:      %1</translation>
    </message>
    <message>
        <source>sim, outro controle remoto</source>
        <translation>yes, another remote</translation>
    </message>
    <message>
        <source>pen drive:         %1</source>
        <translation>USB drive:      %1</translation>
    </message>
    <message>
        <source>rede:              %1 máscara %2 gateway %3, dhcp %4</source>
        <translation>network:        %1 mask %2 gateway %3, dhcp %4</translation>
    </message>
    <message>
        <source>ligado</source>
        <translation>on</translation>
    </message>
    <message>
        <source>desligado</source>
        <translation>off</translation>
    </message>
    <message>
        <source>login:             %1</source>
        <translation>login:          %1</translation>
    </message>
    <message>
        <source>administrador (pode editar)</source>
        <translation>administrator (may edit)</translation>
    </message>
    <message>
        <source>apenas executar cenas</source>
        <translation>run scenes only</translation>
    </message>
    <message>
        <source>  (em execução)</source>
        <translation>  (running)</translation>
    </message>
    <message>
        <source>o ZEL não iniciou a cena %1</source>
        <translation>the unit did not start scene %1</translation>
    </message>
    <message>
        <source>o ZEL não desligou a saída</source>
        <translation>the unit did not switch its output off</translation>
    </message>
    <message>
        <source>o relógio do ZEL não aceitou a nova hora</source>
        <translation>the unit&apos;s clock did not take the new time</translation>
    </message>
    <message>
        <source>não confirmado; nada foi enviado</source>
        <translation>not confirmed; nothing was sent</translation>
    </message>
    <message>
        <source>Senha: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Senha de %1: </source>
        <translation>Password for %1: </translation>
    </message>
    <message>
        <source>sem senha: defina %1, ou rode o zelctl em um terminal para ser perguntado</source>
        <translation>no password: set %1, or run zelctl on a terminal to be asked</translation>
    </message>
    <message>
        <source>a conexão com o ZEL caiu</source>
        <translation>the connection to the unit was lost</translation>
    </message>
    <message>
        <source>nada atende em %1 (conexão recusada)</source>
        <translation>nothing listens at %1 (connection refused)</translation>
    </message>
    <message>
        <source>nenhum ZEL respondeu em %1</source>
        <translation>no unit answered at %1</translation>
    </message>
    <message>
        <source>não foi possível alcançar o servidor Nimbora em %1:%2</source>
        <translation>cannot reach the Nimbora server at %1:%2</translation>
    </message>
    <message>
        <source>o ZEL %1 não respondeu pelo servidor Nimbora (não registrado nele, ou offline)</source>
        <translation>unit %1 did not answer through the Nimbora server (not registered with it, or offline)</translation>
    </message>
    <message>
        <source>login recusado: senha incorreta</source>
        <translation>login refused: wrong password</translation>
    </message>
    <message>
        <source>login recusado: controles remotos demais conectados ao ZEL</source>
        <translation>login refused: too many remotes are connected to the unit</translation>
    </message>
    <message>
        <source>o ZEL não enviou o status</source>
        <translation>the unit sent no status</translation>
    </message>
    <message>
        <source>o ZEL ficou offline</source>
        <translation>the unit went offline</translation>
    </message>
    <message>
        <source>o ZEL está sem um pen drive válido conectado</source>
        <translation>the unit has no valid USB drive plugged in</translation>
    </message>
    <message>
        <source>outro controle remoto está editando o ZEL</source>
        <translation>another remote is editing the unit</translation>
    </message>
    <message>
        <source>a configuração do ZEL está incompleta (uma transferência anterior foi interrompida); o restore a substitui inteira</source>
        <translation>the unit&apos;s configuration is incomplete (an earlier transfer was interrupted); the restore replaces it whole</translation>
    </message>
    <message>
        <source>outro controle remoto está editando o ZEL; tente de novo quando ele terminar</source>
        <translation>another remote is editing the unit; try again when it is done</translation>
    </message>
    <message>
        <source>a configuração do ZEL está incompleta: uma transferência anterior foi interrompida (restaure um backup para repará-la)</source>
        <translation>the unit&apos;s configuration is incomplete: an earlier transfer was interrupted (restore a backup to repair it)</translation>
    </message>
    <message>
        <source>a configuração do ZEL tem um formato que este programa não conhece (versão %1)</source>
        <translation>the unit&apos;s configuration has a format this program does not know (version %1)</translation>
    </message>
    <message>
        <source>o ZEL parou de responder durante o download (página %1 de %2)</source>
        <translation>the unit stopped answering during the download (page %1 of %2)</translation>
    </message>
    <message>
        <source>o ZEL enviou a página %1 quando a %2 foi pedida</source>
        <translation>the unit sent page %1 when page %2 was asked for</translation>
    </message>
    <message>
        <source>a imagem foi lida mas não guardada como os últimos dados do ZEL: </source>
        <translation>the configuration was read but not kept as the unit&apos;s last data: </translation>
    </message>
    <message>
        <source>o ZEL parou de responder durante o envio</source>
        <translation>the unit stopped answering during the upload</translation>
    </message>
    <message>
        <source>o ZEL recusou a alteração (depois de %1 de %2 páginas)</source>
        <translation>the unit refused the change (after %1 of %2 pages)</translation>
    </message>
    <message>
        <source>o ZEL aceitou a imagem, mas ela não foi guardada como os últimos dados dele: </source>
        <translation>the unit took the configuration, but it was not kept as its last data: </translation>
    </message>
    <message>
        <source>esta senha só executa cenas; um restore precisa da senha do administrador</source>
        <translation>this password may only run scenes; a restore needs the administrator password</translation>
    </message>
    <message>
        <source>o ZEL aceitou a configuração mas não saiu da edição</source>
        <translation>the unit took the configuration but did not leave edit mode</translation>
    </message>
    <message>
        <source>itens</source>
        <translation>items</translation>
    </message>
    <message>
        <source>seg</source>
        <translation>s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Escolher cor</source>
        <translation>Pick a color</translation>
    </message>
    <message>
        <source>Define vermelho, verde e azul pela cor escolhida</source>
        <translation>Sets red, green and blue from the color picked</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descer</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Todos os grupos</source>
        <translation>All groups</translation>
    </message>
    <message>
        <source>Nenhum grupo</source>
        <translation>No groups</translation>
    </message>
    <message>
        <source>Nenhuma cor</source>
        <translation>No colors</translation>
    </message>
    <message>
        <source>Tudo no máximo</source>
        <translation>All at full</translation>
    </message>
    <message>
        <source>Tudo apagado</source>
        <translation>All at zero</translation>
    </message>
    <message>
        <source>Nenhuma luminária cadastrada.</source>
        <translation>No fixtures patched.</translation>
    </message>
    <message>
        <source>O tipo desta luminária não tem canais.</source>
        <translation>This fixture&apos;s type has no channels.</translation>
    </message>
    <message>
        <source>Universo</source>
        <translation>Universe</translation>
    </message>
    <message>
        <source>Por canal</source>
        <translation>By channel</translation>
    </message>
    <message>
        <source>Por luminária</source>
        <translation>By fixture</translation>
    </message>
    <message>
        <source>Buscar cena</source>
        <translation>Find a scene</translation>
    </message>
    <message>
        <source>canal</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>Ver alterações</source>
        <translation>See changes</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>O que muda no Orvanta ZEL ao restaurar o backup &quot;%1&quot;:</source>
        <translation>What changes on the Orvanta ZEL when backup &quot;%1&quot; is restored:</translation>
    </message>
    <message>
        <source>Alterações do backup</source>
        <translation>Backup changes</translation>
    </message>
    <message>
        <source>Comparar</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Comparar &quot;%1&quot; com</source>
        <translation>Compare &quot;%1&quot; with</translation>
    </message>
    <message>
        <source>Últimos dados do ZEL %1</source>
        <translation>Last data of ZEL %1</translation>
    </message>
    <message>
        <source>Não há outro backup nem dados de um Orvanta ZEL para comparar.</source>
        <translation>There is no other backup and no Orvanta ZEL data to compare with.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é mais uma imagem inteira e não pode ser comparado.</source>
        <translation>&quot;%1&quot; is no longer a whole backup and cannot be compared.</translation>
    </message>
    <message>
        <source>Comparar backup</source>
        <translation>Compare backup</translation>
    </message>
    <message>
        <source>Importar backup</source>
        <translation>Import backup</translation>
    </message>
    <message>
        <source>Exportar backup</source>
        <translation>Export backup</translation>
    </message>
    <message>
        <source>Backups (*.backup);;Todos os arquivos (*)</source>
        <translation>Backups (*.backup);;All files (*)</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; não é um backup: um backup tem exatamente 131072 bytes.</source>
        <translation>The file &quot;%1&quot; is not a backup: a backup is exactly 131072 bytes long.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não pode ser o nome de um backup. Dê outro nome ao arquivo e importe-o de novo.</source>
        <translation>&quot;%1&quot; cannot be a backup name. Rename the file and import it again.</translation>
    </message>
    <message>
        <source>Já existe um backup &quot;%1&quot;. Substituí-lo pelo arquivo importado?</source>
        <translation>A backup &quot;%1&quot; already exists. Replace it with the imported file?</translation>
    </message>
    <message>
        <source>Backup &quot;%1&quot; exportado para %2.</source>
        <translation>Backup &quot;%1&quot; exported to %2.</translation>
    </message>
    <message>
        <source>o formato da configuração (versão %1) não é o que o Orvanta ZEL e este programa usam (0)</source>
        <translation>the configuration&apos;s format (version %1) is not the one the Orvanta ZEL and this program use (0)</translation>
    </message>
    <message>
        <source>a senha do administrador não está gravada como um resumo MD5 (32 dígitos hexadecimais minúsculos): nenhuma senha entraria</source>
        <translation>the administrator password is not stored as an MD5 digest (32 lower-case hexadecimal digits): no password would log in</translation>
    </message>
    <message>
        <source>a senha de usuário apenas execução não está gravada como um resumo MD5 (32 dígitos hexadecimais minúsculos): nenhuma senha entraria</source>
        <translation>the run-only password is not stored as an MD5 digest (32 lower-case hexadecimal digits): no password would log in</translation>
    </message>
    <message>
        <source>Restaurar o backup &quot;%1&quot; neste Orvanta ZEL?</source>
        <translation>Restore the backup &quot;%1&quot; to this Orvanta ZEL?</translation>
    </message>
    <message>
        <source>As senhas atuais do Orvanta ZEL continuam valendo.</source>
        <translation>The Orvanta ZEL keeps its current passwords.</translation>
    </message>
    <message>
        <source>Usar as senhas gravadas no backup</source>
        <translation>Use the passwords stored in the backup</translation>
    </message>
    <message>
        <source>O backup &quot;%1&quot; não pode ser restaurado: %2.</source>
        <translation>The backup &quot;%1&quot; cannot be restored: %2.</translation>
    </message>
    <message>
        <source>Outro controle remoto está editando este Orvanta ZEL; nada foi enviado.</source>
        <translation>Another remote is editing this Orvanta ZEL; nothing was sent.</translation>
    </message>
    <message>
        <source>Os dados deste Orvanta ZEL mudaram enquanto a alteração era preparada; nada foi enviado.</source>
        <translation>This Orvanta ZEL&apos;s configuration changed while the change was being prepared; nothing was sent.</translation>
    </message>
    <message>
        <source>%1 não pode ser um backup de um Orvanta ZEL: %2.</source>
        <translation>%1 cannot be an Orvanta ZEL backup: %2.</translation>
    </message>
    <message>
        <source>as senhas do ZEL continuam as dele</source>
        <translation>the ZEL keeps its own passwords</translation>
    </message>
    <message>
        <source>o ZEL passa a ter as senhas gravadas no backup</source>
        <translation>the ZEL takes the passwords stored in the backup</translation>
    </message>
    <message>
        <source>Substituir toda a configuração de %1? [y/N] </source>
        <translation>Replace the whole configuration of %1? [y/N] </translation>
    </message>
    <message>
        <source>a configuração do ZEL tem um formato que este programa não conhece (versão %1); o restore a substitui inteira</source>
        <translation>the ZEL&apos;s configuration has a format this program does not know (version %1); the restore replaces it whole</translation>
    </message>
    <message>
        <source>outro controle remoto está editando o ZEL; nada foi enviado</source>
        <translation>another remote is editing the ZEL; nothing was sent</translation>
    </message>
    <message>
        <source>a configuração do ZEL mudou enquanto era preparada a alteração; nada foi enviado</source>
        <translation>the ZEL&apos;s configuration changed while the change was being prepared; nothing was sent</translation>
    </message>
    <message>
        <source>o documento tem %1 bytes; uma configuração nunca passa de %2 MB, e um documento maior não é lido</source>
        <translation>the document has %1 bytes; a configuration never exceeds %2 MB, and a larger document is not read</translation>
    </message>
    <message>
        <source>a lista tem mais de %1 itens; nenhuma tabela da configuração tem tantos</source>
        <translation>the list has more than %1 items; no table of the configuration has that many</translation>
    </message>
    <message>
        <source>a chave aparece duas vezes neste objeto</source>
        <translation>the key appears twice in this object</translation>
    </message>
    <message>
        <source>mais de %1 níveis de objetos e listas, um dentro do outro; nenhum documento de configuração tem tantos</source>
        <translation>more than %1 levels of objects and lists one inside the other; no configuration document has that many</translation>
    </message>
    <message>
        <source>a saída DMX %1 envia o universo %2, que não existe (0 a 7)</source>
        <translation>DMX output %1 sends universe %2, which does not exist (0 to 7)</translation>
    </message>
    <message>
        <source>tem %1 canais mas %2 letras: os canais sem letra não fazem nada</source>
        <translation>has %1 channels but %2 letters: the channels without a letter do nothing</translation>
    </message>
    <message>
        <source>as letras &quot;%1&quot; não estão na legenda: esses canais não fazem nada</source>
        <translation>the letters &quot;%1&quot; are not in the legend: those channels do nothing</translation>
    </message>
    <message>
        <source>não está em grupo algum: nenhuma cena a acende</source>
        <translation>is in no group: no scene lights it</translation>
    </message>
    <message>
        <source>a lista de cores tem posições vazias entre as cores</source>
        <translation>the color list has empty places between its colors</translation>
    </message>
    <message>
        <source>o efeito %1 não existe (0 a %2)</source>
        <translation>effect %1 does not exist (0 to %2)</translation>
    </message>
    <message>
        <source>o número gravado na cena é %1, não %2: a lista de cenas iniciaria outra cena</source>
        <translation>the number stored in the scene is %1, not %2: the scene list would start another scene</translation>
    </message>
    <message>
        <source>diz ter %1 passos; uma cena tem de 1 a %2</source>
        <translation>says it has %1 steps; a scene has 1 to %2</translation>
    </message>
    <message>
        <source>o passo %1 diz ter %2 partes; um passo tem de 1 a %3</source>
        <translation>step %1 says it has %2 parts; a step has 1 to %3</translation>
    </message>
    <message>
        <source>%1 %2 não existe (1 a %3): o ZEL o lê como &quot;todos&quot;</source>
        <translation>%1 %2 does not exist (1 to %3): the ZEL reads it as &quot;every&quot;</translation>
    </message>
    <message>
        <source>a posição %1, antes dele, está livre: a lista de agendamentos deve ser contínua, e o ZEL pode parar de ler na posição livre</source>
        <translation>number %1, before it, is empty: the schedule list must have no gaps, and the ZEL may stop reading at the gap</translation>
    </message>
    <message>
        <source>o dia</source>
        <translation>day</translation>
    </message>
    <message>
        <source>o mês</source>
        <translation>month</translation>
    </message>
    <message>
        <source>o dia da semana</source>
        <translation>weekday</translation>
    </message>
    <message>
        <source>o horário %1:%2 não existe: este agendamento nunca dispara</source>
        <translation>the time %1:%2 does not exist: this schedule never fires</translation>
    </message>
    <message>
        <source>Endereço DMX</source>
        <translation>DMX address</translation>
    </message>
    <message>
        <source>parte %1</source>
        <translation>part %1</translation>
    </message>
    <message>
        <source>passo %1 agora é o passo %2</source>
        <translation>step %1 is now step %2</translation>
    </message>
    <message>
        <source>passo %1 parte %2 agora é a parte %3</source>
        <translation>step %1 part %2 is now part %3</translation>
    </message>
    <message>
        <source>deve ser o resumo MD5 da senha, 32 dígitos hexadecimais minúsculos; uma senha comum é dada ao zelctl import por uma variável de ambiente</source>
        <translation>must be the password&apos;s MD5 digest, 32 lower-case hexadecimal digits; give a plain password to zelctl import through an environment variable</translation>
    </message>
    <message>
        <source>import: grava o resumo da senha de administrador contida na variável de ambiente &lt;var&gt;.</source>
        <translation>import: stores the digest of the administrator password held in environment variable &lt;var&gt;.</translation>
    </message>
    <message>
        <source>import: grava o resumo da senha de usuário apenas execução contida na variável &lt;var&gt;.</source>
        <translation>import: stores the digest of the run-only password held in environment variable &lt;var&gt;.</translation>
    </message>
    <message>
        <source>--%1: a variável de ambiente %2 não existe ou está vazia</source>
        <translation>--%1: environment variable %2 is not set or is empty</translation>
    </message>
    <message>
        <source>%1: passa de %2 MB; nem um backup nem um documento de configuração é tão grande</source>
        <translation>%1: larger than %2 MB; neither a backup nor a configuration document is that large</translation>
    </message>
    <message>
        <source>erro</source>
        <translation>error</translation>
    </message>
    <message>
        <source>aviso</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>A máscara %1 não é válida: os bits 1 devem vir todos seguidos, da esquerda, como em 255.255.255.0.</source>
        <translation>The mask %1 is not valid: its 1 bits must all run together from the left, as in 255.255.255.0.</translation>
    </message>
    <message>
        <source>A máscara %1 não deixa lugar na rede para o ZEL e o gateway; use, por exemplo, 255.255.255.0.</source>
        <translation>The mask %1 leaves no room on the network for the ZEL and the gateway; use 255.255.255.0, for instance.</translation>
    </message>
    <message>
        <source>O endereço %1 não pode ser usado por um aparelho na rede.</source>
        <translation>The address %1 cannot be used by a device on the network.</translation>
    </message>
    <message>
        <source>O endereço %1 é o endereço da própria rede %2; escolha outro.</source>
        <translation>The address %1 is the address of the network %2 itself; choose another.</translation>
    </message>
    <message>
        <source>O endereço %1 é o endereço de difusão (broadcast) da rede %2; escolha outro.</source>
        <translation>The address %1 is the broadcast address of the network %2; choose another.</translation>
    </message>
    <message>
        <source>O gateway %1 está fora da rede %2 do ZEL: o ZEL não conseguiria alcançá-lo.</source>
        <translation>The gateway %1 is outside the ZEL&apos;s network %2: the ZEL could not reach it.</translation>
    </message>
    <message>
        <source>O gateway %1 é o endereço da rede %2 ou o de difusão; use o endereço do roteador da rede.</source>
        <translation>The gateway %1 is the address or the broadcast address of the network %2; use the address of the network&apos;s router.</translation>
    </message>
    <message>
        <source>Com o gateway %1 o ZEL não alcança outras redes nem a Nimbora: só poderá ser conectado pela rede local.</source>
        <translation>With the gateway %1 the ZEL reaches no other network and not Nimbora: it can only be connected on the local network.</translation>
    </message>
    <message>
        <source>O endereço %1 está fora de todas as redes deste computador: depois de reiniciar, o ZEL talvez não seja alcançado daqui.</source>
        <translation>The address %1 is outside every network of this computer: after its restart the ZEL may not be reachable from here.</translation>
    </message>
    <message>
        <source>A rede do Orvanta ZEL não foi alterada:</source>
        <translation>The Orvanta ZEL&apos;s network was not changed:</translation>
    </message>
    <message>
        <source>Atenção:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Deixe em branco a senha que não muda. Digite cada senha nova duas vezes, ou toque no olho para vê-la enquanto digita.</source>
        <translation>Leave blank the password that stays. Type each new password twice, or tap the eye to see it as you type.</translation>
    </message>
    <message>
        <source>Repita a senha</source>
        <translation>Type the password again</translation>
    </message>
    <message>
        <source>A senha do administrador não confere com a repetição: nada foi alterado. Digite-a de novo nos dois campos.</source>
        <translation>The administrator password does not match its second entry: nothing was changed. Type it again in both fields.</translation>
    </message>
    <message>
        <source>A senha do usuário apenas execução não confere com a repetição: nada foi alterado. Digite-a de novo nos dois campos.</source>
        <translation>The run-only user password does not match its second entry: nothing was changed. Type it again in both fields.</translation>
    </message>
    <message>
        <source>Alterar a senha do administrador?</source>
        <translation>Change the administrator password?</translation>
    </message>
    <message>
        <source>Alterar a senha do usuário apenas execução?</source>
        <translation>Change the run-only user password?</translation>
    </message>
    <message>
        <source>Alterar a senha do administrador e a senha do usuário apenas execução?</source>
        <translation>Change the administrator password and the run-only user password?</translation>
    </message>
    <message>
        <source>Esta conexão continua, e as próximas deste aplicativo usam a nova senha do administrador.</source>
        <translation>This connection stays up, and this app&apos;s next ones use the new administrator password.</translation>
    </message>
    <message>
        <source>A rede do Orvanta ZEL foi alterada e ele está reiniciando. Aguardando o ZEL no novo endereço %1...</source>
        <translation>The Orvanta ZEL&apos;s network was changed and it is restarting. Waiting for the ZEL at its new address %1...</translation>
    </message>
    <message>
        <source>A rede do Orvanta ZEL foi alterada e ele está reiniciando. Aguardando o ZEL pela Nimbora...</source>
        <translation>The Orvanta ZEL&apos;s network was changed and it is restarting. Waiting for the ZEL through Nimbora...</translation>
    </message>
    <message>
        <source>O Orvanta ZEL voltou no novo endereço %1. A conexão continua por ele.</source>
        <translation>The Orvanta ZEL is back at its new address %1. The connection goes on there.</translation>
    </message>
    <message>
        <source>O Orvanta ZEL voltou pela Nimbora com a nova rede. A conexão continua.</source>
        <translation>The Orvanta ZEL is back through Nimbora on its new network. The connection goes on.</translation>
    </message>
    <message>
        <source>O Orvanta ZEL não respondeu no novo endereço %1 em %2 segundos. O que fazer: confira se este computador está na mesma rede que o ZEL (%3); tente conectar de novo pelo endereço %1 daqui a pouco; ou conecte-se pela Nimbora com o ID %4, que não depende do endereço na rede local.</source>
        <translation>The Orvanta ZEL did not answer at its new address %1 within %2 seconds. What to do: check that this computer is on the same network as the ZEL (%3); try connecting at %1 again in a little while; or connect through Nimbora with the ID %4, which does not depend on the address on the local network.</translation>
    </message>
    <message>
        <source>O Orvanta ZEL não respondeu pela Nimbora em %1 segundos: com a nova rede (endereço %2, gateway %3) ele talvez não alcance a internet. O que fazer: tente de novo daqui a pouco; ou, em um computador na mesma rede que o ZEL, conecte-se pela rede local no endereço %2 e corrija a rede dele.</source>
        <translation>The Orvanta ZEL did not answer through Nimbora within %1 seconds: on its new network (address %2, gateway %3) it may not reach the internet. What to do: try again in a little while; or, on a computer on the same network as the ZEL, connect on the local network at %2 and correct its network settings.</translation>
    </message>
    <message>
        <source>O Orvanta ZEL não respondeu pela Nimbora em %1 segundos: a rede dele talvez não tenha dado um endereço a ele ou não alcance a internet. O que fazer: tente de novo daqui a pouco; ou, em um computador na mesma rede que o ZEL, use &quot;Procurar na rede local&quot;, conecte-se e corrija a rede dele.</source>
        <translation>The Orvanta ZEL did not answer through Nimbora within %1 seconds: its network may not have given it an address, or may not reach the internet. What to do: try again in a little while; or, on a computer on the same network as the ZEL, use &quot;Search the local network&quot;, connect and correct its network settings.</translation>
    </message>
    <message>
        <source>Uso: zelr [opções]</source>
        <translation>Usage: zelr [options]</translation>
    </message>
    <message>
        <source>Abre a janela do controle remoto e editor de configuração do Orvanta ZEL.</source>
        <translation>Opens the window of the Orvanta ZEL remote control and configuration editor.</translation>
    </message>
    <message>
        <source>mostra esta ajuda</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>mostra a versão</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>Pela linha de comando: zelctl --help.</source>
        <translation>From the command line: zelctl --help.</translation>
    </message>
    <message>
        <source>pertence a outro usuário</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>outros usuários podem gravar nela</source>
        <translation>other users may write to it</translation>
    </message>
    <message>
        <source>A pasta %1 não foi usada: %2.</source>
        <translation>The folder %1 was not used: %2.</translation>
    </message>
    <message>
        <source>sem permissão de gravação na pasta, ou disco cheio</source>
        <translation>no permission to write in the folder, or the disk is full</translation>
    </message>
    <message>
        <source>Conectar à Nimbora ao abrir</source>
        <translation>Connect to Nimbora at start-up</translation>
    </message>
    <message>
        <source>Desmarcado, o programa só contata o servidor Nimbora quando você pede um login pela Nimbora.</source>
        <translation>When cleared, the program contacts the Nimbora server only when you ask for a login through Nimbora.</translation>
    </message>
    <message>
        <source>%1: é um link simbólico; nada foi gravado</source>
        <translation>%1: is a symbolic link; nothing was written</translation>
    </message>
    <message>
        <source>%1: não foi possível gravar: o disco está cheio</source>
        <translation>%1: cannot write: the disk is full</translation>
    </message>
    <message>
        <source>%1: não foi possível abrir: %2</source>
        <translation>%1: cannot open: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ZEL ID (dez letras e dígitos, começando pela letra a)</source>
        <translation>&quot;%1&quot; is not a ZEL ID (ten letters and digits, starting with the letter a)</translation>
    </message>
    <message>
        <source>versão de formato %1 não suportada (esta versão do programa lê das versões %2 a %3)</source>
        <translation>format version %1 is not supported (this version of the program reads versions %2 to %3)</translation>
    </message>
    <message>
        <source>deve ter até %1 posições de cor de 0 a %2 em ordem, como &quot;8, 4, 8&quot;</source>
        <translation>must be up to %1 color slots from 0 to %2 in playing order, such as &quot;8, 4, 8&quot;</translation>
    </message>
    <message>
        <source>os canais %1 a %2 do universo %3 se sobrepõem aos da luminária %4</source>
        <translation>channels %1 to %2 of universe %3 overlap fixture %4</translation>
    </message>
    <message>
        <source>pinta o grupo %1, que não tem luminárias</source>
        <translation>paints group %1, which has no fixtures</translation>
    </message>
    <message>
        <source>a cena %1 não existe (1 a %2): este agendamento desliga a saída</source>
        <translation>scene %1 does not exist (1 to %2): this schedule switches the output off</translation>
    </message>
    <message>
        <source>outros dados</source>
        <translation>other data</translation>
    </message>
    <message>
        <source>Revisão</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Revisão repetida no fim</source>
        <translation>Revision repeated at the end</translation>
    </message>
    <message>
        <source>saída desligada</source>
        <translation>blackout</translation>
    </message>
    <message>
        <source>Quando</source>
        <translation>When</translation>
    </message>
    <message>
        <source>dia 1</source>
        <translation>the 1st</translation>
    </message>
    <message>
        <source>dia 2</source>
        <translation>the 2nd</translation>
    </message>
    <message>
        <source>dia 3</source>
        <translation>the 3rd</translation>
    </message>
    <message>
        <source>dia 4</source>
        <translation>the 4th</translation>
    </message>
    <message>
        <source>dia 5</source>
        <translation>the 5th</translation>
    </message>
    <message>
        <source>dia 6</source>
        <translation>the 6th</translation>
    </message>
    <message>
        <source>dia 7</source>
        <translation>the 7th</translation>
    </message>
    <message>
        <source>dia 8</source>
        <translation>the 8th</translation>
    </message>
    <message>
        <source>dia 9</source>
        <translation>the 9th</translation>
    </message>
    <message>
        <source>dia 10</source>
        <translation>the 10th</translation>
    </message>
    <message>
        <source>dia 11</source>
        <translation>the 11th</translation>
    </message>
    <message>
        <source>dia 12</source>
        <translation>the 12th</translation>
    </message>
    <message>
        <source>dia 13</source>
        <translation>the 13th</translation>
    </message>
    <message>
        <source>dia 14</source>
        <translation>the 14th</translation>
    </message>
    <message>
        <source>dia 15</source>
        <translation>the 15th</translation>
    </message>
    <message>
        <source>dia 16</source>
        <translation>the 16th</translation>
    </message>
    <message>
        <source>dia 17</source>
        <translation>the 17th</translation>
    </message>
    <message>
        <source>dia 18</source>
        <translation>the 18th</translation>
    </message>
    <message>
        <source>dia 19</source>
        <translation>the 19th</translation>
    </message>
    <message>
        <source>dia 20</source>
        <translation>the 20th</translation>
    </message>
    <message>
        <source>dia 21</source>
        <translation>the 21st</translation>
    </message>
    <message>
        <source>dia 22</source>
        <translation>the 22nd</translation>
    </message>
    <message>
        <source>dia 23</source>
        <translation>the 23rd</translation>
    </message>
    <message>
        <source>dia 24</source>
        <translation>the 24th</translation>
    </message>
    <message>
        <source>dia 25</source>
        <translation>the 25th</translation>
    </message>
    <message>
        <source>dia 26</source>
        <translation>the 26th</translation>
    </message>
    <message>
        <source>dia 27</source>
        <translation>the 27th</translation>
    </message>
    <message>
        <source>dia 28</source>
        <translation>the 28th</translation>
    </message>
    <message>
        <source>dia 29</source>
        <translation>the 29th</translation>
    </message>
    <message>
        <source>dia 30</source>
        <translation>the 30th</translation>
    </message>
    <message>
        <source>dia 31</source>
        <translation>the 31st</translation>
    </message>
    <message>
        <source>janeiro</source>
        <translation>January</translation>
    </message>
    <message>
        <source>fevereiro</source>
        <translation>February</translation>
    </message>
    <message>
        <source>março</source>
        <translation>March</translation>
    </message>
    <message>
        <source>abril</source>
        <translation>April</translation>
    </message>
    <message>
        <source>maio</source>
        <translation>May</translation>
    </message>
    <message>
        <source>junho</source>
        <translation>June</translation>
    </message>
    <message>
        <source>julho</source>
        <translation>July</translation>
    </message>
    <message>
        <source>agosto</source>
        <translation>August</translation>
    </message>
    <message>
        <source>setembro</source>
        <translation>September</translation>
    </message>
    <message>
        <source>outubro</source>
        <translation>October</translation>
    </message>
    <message>
        <source>novembro</source>
        <translation>November</translation>
    </message>
    <message>
        <source>dezembro</source>
        <translation>December</translation>
    </message>
    <message>
        <source>às segundas-feiras</source>
        <translation>on Mondays</translation>
    </message>
    <message>
        <source>às terças-feiras</source>
        <translation>on Tuesdays</translation>
    </message>
    <message>
        <source>às quartas-feiras</source>
        <translation>on Wednesdays</translation>
    </message>
    <message>
        <source>às quintas-feiras</source>
        <translation>on Thursdays</translation>
    </message>
    <message>
        <source>às sextas-feiras</source>
        <translation>on Fridays</translation>
    </message>
    <message>
        <source>aos sábados</source>
        <translation>on Saturdays</translation>
    </message>
    <message>
        <source>aos domingos</source>
        <translation>on Sundays</translation>
    </message>
    <message>
        <source>segunda-feira</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>terça-feira</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>quarta-feira</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>quinta-feira</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>sexta-feira</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>todos os dias às %1</source>
        <translation>every day at %1</translation>
    </message>
    <message>
        <source>em %1, às %2</source>
        <translation>in %1, at %2</translation>
    </message>
    <message>
        <source>no %1 de cada mês às %2</source>
        <translation>on %1 of every month at %2</translation>
    </message>
    <message>
        <source>no %1 de %2 às %3</source>
        <translation>on %1 of %2 at %3</translation>
    </message>
    <message>
        <source>%1 às %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>%1 de %2 às %3</source>
        <translation>%1 in %2 at %3</translation>
    </message>
    <message>
        <source>no %1 de cada mês, se for %2, às %3</source>
        <translation>on %1 of every month, if it is a %2, at %3</translation>
    </message>
    <message>
        <source>no %1 de %2, se for %3, às %4</source>
        <translation>on %1 of %2, if it is a %3, at %4</translation>
    </message>
    <message>
        <source>%1: essa data não existe, então este agendamento nunca dispara</source>
        <translation>%1: that date does not exist, so this schedule never fires</translation>
    </message>
    <message>
        <source>%1: essa data só vem em anos bissextos</source>
        <translation>%1: that date only comes in leap years</translation>
    </message>
    <message>
        <source>pode disparar no mesmo minuto que o agendamento %1 (%2); a ordem da lista decide</source>
        <translation>may fire in the same minute as schedule %1 (%2); the order of the list decides</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>todos</source>
        <translation>every</translation>
    </message>
    <message>
        <source>a configuração está incompleta: a revisão do início (%1) e a do fim (%2) diferem</source>
        <translation>the configuration is incomplete: the revision at its start (%1) and the one at its end (%2) differ</translation>
    </message>
    <message>
        <source>Todas as luminárias (%1)</source>
        <translation>All fixtures (%1)</translation>
    </message>
    <message>
        <source>Nada muda entre os dois: a configuração é a mesma.</source>
        <translation>Nothing differs: both hold the same configuration.</translation>
    </message>
    <message>
        <source>Nenhuma conexão salva. Cada Orvanta ZEL conectado pela Nimbora fica guardado aqui.</source>
        <translation>No saved connections yet. Every Orvanta ZEL you connect to through Nimbora is kept here.</translation>
    </message>
    <message>
        <source>Nenhuma cena contém &quot;%1&quot;.</source>
        <translation>No scene contains &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Matiz e saturação</source>
        <translation>Hue and saturation</translation>
    </message>
    <message>
        <source>Brilho</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Código da cor</source>
        <translation>Hex code</translation>
    </message>
    <message>
        <source>Cor escolhida</source>
        <translation>Chosen color</translation>
    </message>
    <message>
        <source>Passo anterior</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Próximo passo</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Adicionar passo</source>
        <translation>Add step</translation>
    </message>
    <message>
        <source>Remover passo</source>
        <translation>Remove step</translation>
    </message>
    <message>
        <source>Parte anterior</source>
        <translation>Previous part</translation>
    </message>
    <message>
        <source>Próxima parte</source>
        <translation>Next part</translation>
    </message>
    <message>
        <source>Adicionar parte</source>
        <translation>Add part</translation>
    </message>
    <message>
        <source>Remover parte</source>
        <translation>Remove part</translation>
    </message>
    <message>
        <source>Universo anterior</source>
        <translation>Previous universe</translation>
    </message>
    <message>
        <source>Próximo universo</source>
        <translation>Next universe</translation>
    </message>
    <message>
        <source>Restaurar substitui a configuração do Orvanta ZEL pela do backup escolhido.</source>
        <translation>Restoring replaces the Orvanta ZEL&apos;s configuration with the one in the chosen backup.</translation>
    </message>
    <message>
        <source>Nome do grupo %1</source>
        <translation>Name of group %1</translation>
    </message>
    <message>
        <source>Luminárias do grupo %1</source>
        <translation>Fixtures in group %1</translation>
    </message>
    <message>
        <source>Mistura da cor</source>
        <translation>Color mix</translation>
    </message>
    <message>
        <source>Universo %1, canal %2</source>
        <translation>Universe %1, channel %2</translation>
    </message>
    <message>
        <source>livre</source>
        <translation>free</translation>
    </message>
    <message>
        <source>compartilhado</source>
        <translation>shared</translation>
    </message>
    <message>
        <source>Conexões anteriores</source>
        <translation>Previous connections</translation>
    </message>
    <message>
        <source>ZELs na rede local</source>
        <translation>ZELs on the LAN</translation>
    </message>
    <message>
        <source>Luminária %1: %2</source>
        <translation>Fixture %1: %2</translation>
    </message>
    <message>
        <source>Mostrar a senha</source>
        <translation>Show the password</translation>
    </message>
    <message>
        <source>Limpar a busca</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Escolha na lista o que editar, ou acrescente uma entrada nova.</source>
        <translation>Choose an entry in the list to edit it, or add a new one.</translation>
    </message>
    <message>
        <source>Escolha no menu o que editar.</source>
        <translation>Choose in the menu what to edit.</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>uma versão aponta para dados que faltam</source>
        <translation>a version points to data that is missing</translation>
    </message>
    <message>
        <source>lida do ZEL</source>
        <translation>read from the ZEL</translation>
    </message>
    <message>
        <source>enviada por este programa</source>
        <translation>sent by this program</translation>
    </message>
    <message>
        <source>backup restaurado</source>
        <translation>backup restored</translation>
    </message>
    <message>
        <source>versão anterior restaurada</source>
        <translation>earlier version restored</translation>
    </message>
    <message>
        <source>importada de um backup</source>
        <translation>imported from a backup</translation>
    </message>
    <message>
        <source>O histórico %1 é um link simbólico e não foi aberto; o programa segue sem histórico.</source>
        <translation>The history %1 is a symbolic link and was not opened; the program carries on without history.</translation>
    </message>
    <message>
        <source>O histórico %1 não pôde ser aberto (%2); o programa segue sem histórico.</source>
        <translation>The history %1 could not be opened (%2); the program carries on without history.</translation>
    </message>
    <message>
        <source>O histórico %1 está danificado ou não é um histórico deste programa (%2); ele fica como está e o programa segue sem histórico.</source>
        <translation>The history %1 is damaged or is not a history of this program (%2); it is left as it is and the program carries on without history.</translation>
    </message>
    <message>
        <source>O histórico %1 foi gravado por uma versão mais nova deste programa (esquema %2; esta versão lê até o %3); ele fica como está e o programa segue sem histórico.</source>
        <translation>The history %1 was written by a newer version of this program (schema %2; this version reads up to %3); it is left as it is and the program carries on without history.</translation>
    </message>
    <message>
        <source>tabelas de outro programa</source>
        <translation>tables of another program</translation>
    </message>
    <message>
        <source>faltam tabelas</source>
        <translation>tables are missing</translation>
    </message>
    <message>
        <source>O histórico %1 não pôde ser gravado nem lido (%2).</source>
        <translation>The history %1 could not be written or read (%2).</translation>
    </message>
    <message>
        <source>as versões guardadas de cada ZEL; com --host, --cloud ou ZELID, as de um ZEL</source>
        <translation>the versions kept of every ZEL; with --host, --cloud or ZELID, those of one ZEL</translation>
    </message>
    <message>
        <source>o que a versão N mudou</source>
        <translation>what version N changed</translation>
    </message>
    <message>
        <source>a versão N em um arquivo de backup (senhas padrão)</source>
        <translation>version N as a backup file (default passwords)</translation>
    </message>
    <message>
        <source>põe de volta no ZEL a versão N do histórico (mostra o que muda e pergunta)</source>
        <translation>puts version N of the history back on the ZEL (shows what changes and asks)</translation>
    </message>
    <message>
        <source>backup, export, history export: mantém os resumos das senhas do ZEL em vez dos das senhas padrão.</source>
        <translation>backup, export, history export: keep the unit&apos;s password digests instead of the default passwords&apos;.</translation>
    </message>
    <message>
        <source>restore, revert: faz sem perguntar.</source>
        <translation>restore, revert: do it without asking.</translation>
    </message>
    <message>
        <source>restore, revert: o ZEL passa a ter as senhas gravadas no backup ou na versão (sem esta opção, mantém as dele).</source>
        <translation>restore, revert: the ZEL takes the passwords stored in the backup or the version (without this option it keeps its own).</translation>
    </message>
    <message>
        <source>primeira versão guardada</source>
        <translation>first version kept</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é o número de uma versão (veja zelctl history)</source>
        <translation>&quot;%1&quot; is not a version number (see zelctl history)</translation>
    </message>
    <message>
        <source>o histórico não tem a versão %1</source>
        <translation>the history has no version %1</translation>
    </message>
    <message>
        <source>o histórico não tem ZEL visto em %1</source>
        <translation>the history has no ZEL seen at %1</translation>
    </message>
    <message>
        <source>%1  %2  %3 versões, a última vista em %4 %5</source>
        <translation>%1  %2  %3 versions, last seen %4 %5</translation>
    </message>
    <message>
        <source>%1: %2 em disco</source>
        <translation>%1: %2 on disk</translation>
    </message>
    <message>
        <source>o histórico não tem versões do ZEL %1</source>
        <translation>the history has no versions of ZEL %1</translation>
    </message>
    <message>
        <source>contador %1</source>
        <translation>counter %1</translation>
    </message>
    <message>
        <source>uso: zelctl history [ZELID | show N | export N OUT]</source>
        <translation>usage: zelctl history [ZELID | show N | export N OUT]</translation>
    </message>
    <message>
        <source>a versão %1 é do ZEL %2, não do %3</source>
        <translation>version %1 belongs to ZEL %2, not to %3</translation>
    </message>
    <message>
        <source>versão %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>%1 substitui toda a configuração do ZEL: confirme com --yes</source>
        <translation>%1 replaces the ZEL&apos;s whole configuration: confirm with --yes</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Versões guardadas da configuração, para comparar ou restaurar</source>
        <translation>Saved versions of the configuration, to compare or restore</translation>
    </message>
    <message>
        <source>Nenhuma versão deste Orvanta ZEL foi guardada ainda.</source>
        <translation>No version of this Orvanta ZEL has been saved yet.</translation>
    </message>
    <message>
        <source>Versões guardadas: %1. O histórico ocupa %2 em disco.</source>
        <translation>Saved versions: %1. The history takes %2 on disk.</translation>
    </message>
    <message>
        <source>Orvanta ZEL</source>
        <translation>Orvanta ZEL</translation>
    </message>
    <message>
        <source>Ver versão</source>
        <translation>Open version</translation>
    </message>
    <message>
        <source>Versão de %1</source>
        <translation>Version of %1</translation>
    </message>
    <message>
        <source>Restaurar a versão de %1 neste Orvanta ZEL?</source>
        <translation>Restore the version of %1 on this Orvanta ZEL?</translation>
    </message>
    <message>
        <source>A versão de %1 não pode ser restaurada: %2.</source>
        <translation>The version of %1 cannot be restored: %2.</translation>
    </message>
    <message>
        <source>Backup &quot;%1&quot; criado com sucesso.</source>
        <translation>Backup &quot;%1&quot; created.</translation>
    </message>
    <message>
        <source>Não há outra versão para comparar.</source>
        <translation>There is no other version to compare with.</translation>
    </message>
    <message>
        <source>As duas versões são iguais.</source>
        <translation>The two versions are the same.</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Comparada com</source>
        <translation>Compared with</translation>
    </message>
    <message>
        <source>Exportar como backup</source>
        <translation>Export as backup</translation>
    </message>
    <message>
        <source>Restaurar esta versão</source>
        <translation>Restore this version</translation>
    </message>
    <message>
        <source>Primeira versão guardada</source>
        <translation>First saved version</translation>
    </message>
    <message>
        <source>Alteração salva no Orvanta ZEL.</source>
        <translation>Change saved on the Orvanta ZEL.</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Versões guardadas</source>
        <translation>Saved versions</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>os ZEL conhecidos (histórico e adicionados à mão); add, remove: a lista à mão</source>
        <translation>the units this program knows (history and added by hand); add, remove: the hand-made list</translation>
    </message>
    <message>
        <source>status, backup [PASTA], set-time, off, play: em todos os ZEL conhecidos, vários ao mesmo tempo.</source>
        <translation>status, backup [FOLDER], set-time, off, play: on every known unit, several at once.</translation>
    </message>
    <message>
        <source>O mesmo nos ZEL da lista &lt;ids&gt; (ZEL IDs separados por vírgulas).</source>
        <translation>The same on the units listed in &lt;ids&gt; (ZEL IDs separated by commas).</translation>
    </message>
    <message>
        <source>--all, --units: no máximo &lt;n&gt; ZEL conectados ao mesmo tempo (padrão: [units] atonce do zelr.ini, senão %1).</source>
        <translation>--all, --units: at most &lt;n&gt; units connected at once (default: [units] atonce of zelr.ini, else %1).</translation>
    </message>
    <message>
        <source>--at-once recebe um número de 1 a %1</source>
        <translation>--at-once takes a number from 1 to %1</translation>
    </message>
    <message>
        <source>--all e --units não se combinam com --host ou --cloud</source>
        <translation>--all and --units do not go with --host or --cloud</translation>
    </message>
    <message>
        <source>nenhum ZEL conhecido (um login, ou zelctl units add ENDEREÇO)</source>
        <translation>no known units (log in to one, or zelctl units add ADDRESS)</translation>
    </message>
    <message>
        <source>ZEL ID      nome              alcance             visto por último  versões</source>
        <translation>ZEL ID      name              reached at          last seen         versions</translation>
    </message>
    <message>
        <source>  (adicionado à mão)</source>
        <translation>  (added by hand)</translation>
    </message>
    <message>
        <source>uso: zelctl units add ENDEREÇO, ou zelctl --cloud ZELID units add</source>
        <translation>usage: zelctl units add ADDRESS, or zelctl --cloud ZELID units add</translation>
    </message>
    <message>
        <source>a senha não foi guardada: o cofre de senhas do sistema não está disponível</source>
        <translation>the password was not kept: the system&apos;s password store is not available</translation>
    </message>
    <message>
        <source>%1 já está na lista</source>
        <translation>%1 is on the list already</translation>
    </message>
    <message>
        <source>nenhum ZEL adicionado à mão se chama %1</source>
        <translation>no unit added by hand is called %1</translation>
    </message>
    <message>
        <source>uso: zelctl units [add ENDEREÇO | --cloud ZELID add | remove NOME]</source>
        <translation>usage: zelctl units [add ADDRESS | --cloud ZELID add | remove NAME]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ZEL ID conhecido (veja zelctl units)</source>
        <translation>&quot;%1&quot; is not a known ZEL ID (see zelctl units)</translation>
    </message>
    <message>
        <source>sem versão no histórico</source>
        <translation>no version in the history</translation>
    </message>
    <message>
        <source>mudou desde a última versão</source>
        <translation>changed since its last version</translation>
    </message>
    <message>
        <source>igual à última versão</source>
        <translation>same as its last version</translation>
    </message>
    <message>
        <source>%1  falhou (%2): %3</source>
        <translation>%1  failed (%2): %3</translation>
    </message>
    <message>
        <source>cena %1</source>
        <translation>scene %1</translation>
    </message>
    <message>
        <source>%1  ok  contador %2, %3, relógio %4, %5</source>
        <translation>%1  ok  counter %2, %3, clock %4, %5</translation>
    </message>
    <message>
        <source>, outro controle remoto editando</source>
        <translation>, another remote editing</translation>
    </message>
    <message>
        <source>uso: zelctl --all %1</source>
        <translation>usage: zelctl --all %1</translation>
    </message>
    <message>
        <source>%1: a pasta não existe</source>
        <translation>%1: no such folder</translation>
    </message>
    <message>
        <source>--all e --units servem a status, backup, set-time, off e play, não a %1</source>
        <translation>--all and --units work with status, backup, set-time, off and play, not with %1</translation>
    </message>
    <message>
        <source>%1 ZEL: %2 ok, %3 com falha, em %4 s (até %5 ao mesmo tempo)</source>
        <translation>%1 units: %2 ok, %3 failed, in %4 s (up to %5 at once)</translation>
    </message>
    <message>
        <source>Primeiro canal</source>
        <translation>First channel</translation>
    </message>
    <message>
        <source>Último canal</source>
        <translation>Last channel</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Canais do tipo</source>
        <translation>Type&apos;s channels</translation>
    </message>
    <message>
        <source>Sobrepõe-se a</source>
        <translation>Overlaps</translation>
    </message>
    <message>
        <source>Tempo do passo</source>
        <translation>Step time</translation>
    </message>
    <message>
        <source>Tempo de cada cor</source>
        <translation>Time per color</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>O que faz</source>
        <translation>Does</translation>
    </message>
    <message>
        <source>Ajuste</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Patch DMX</source>
        <translation>DMX patch</translation>
    </message>
    <message>
        <source>apagada</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Nome do ZEL</source>
        <translation>ZEL name</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Universo %1</source>
        <translation>Universe %1</translation>
    </message>
    <message>
        <source>Sem endereço DMX</source>
        <translation>No DMX address</translation>
    </message>
    <message>
        <source>sobrepõe-se a %1</source>
        <translation>overlaps %1</translation>
    </message>
    <message>
        <source>passa do canal %1</source>
        <translation>runs past channel %1</translation>
    </message>
    <message>
        <source>sem tipo de luminária</source>
        <translation>no fixture type</translation>
    </message>
    <message>
        <source>sem endereço DMX</source>
        <translation>no DMX address</translation>
    </message>
    <message>
        <source>Nenhuma luminária.</source>
        <translation>No fixtures.</translation>
    </message>
    <message>
        <source>Fade entre os passos: %1</source>
        <translation>Fade between steps: %1</translation>
    </message>
    <message>
        <source>%1 (tempo %2)</source>
        <translation>%1 (time %2)</translation>
    </message>
    <message>
        <source>Nenhuma cena.</source>
        <translation>No scenes.</translation>
    </message>
    <message>
        <source>Nenhum agendamento.</source>
        <translation>No schedulers.</translation>
    </message>
    <message>
        <source>Na ordem de prioridade: quando dois disparam ao mesmo tempo, vale o primeiro.</source>
        <translation>In order of priority: when two fire at the same time, the first one wins.</translation>
    </message>
    <message>
        <source>alteração %1</source>
        <translation>change %1</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>patch, cenas, agendamentos e equipamento em PDF (ou uma folha em CSV)</source>
        <translation>patch, scenes, schedulers and device as a PDF (or one sheet as CSV)</translation>
    </message>
    <message>
        <source>report: as folhas, separadas por vírgula: patch, scenes, schedule, device ou all (padrão: all no PDF, patch no CSV).</source>
        <translation>report: the sheets, comma-separated: patch, scenes, schedule, device or all (default: all in a PDF, patch in a CSV).</translation>
    </message>
    <message>
        <source>report: pdf ou csv (padrão: pela extensão de OUT).</source>
        <translation>report: pdf or csv (default: by the extension of OUT).</translation>
    </message>
    <message>
        <source>report: o papel do PDF, a4 (padrão) ou letter.</source>
        <translation>report: the PDF&apos;s paper, a4 (default) or letter.</translation>
    </message>
    <message>
        <source>--sheet: &quot;%1&quot; não é uma folha (patch, scenes, schedule, device ou all)</source>
        <translation>--sheet: &quot;%1&quot; is not a sheet (patch, scenes, schedule, device or all)</translation>
    </message>
    <message>
        <source>--format recebe pdf ou csv</source>
        <translation>--format takes pdf or csv</translation>
    </message>
    <message>
        <source>--paper recebe a4 ou letter</source>
        <translation>--paper takes a4 or letter</translation>
    </message>
    <message>
        <source>um arquivo CSV guarda uma folha só: escolha uma com --sheet</source>
        <translation>a CSV file holds one sheet only: choose one with --sheet</translation>
    </message>
    <message>
        <source>%1: o PDF não pôde ser montado</source>
        <translation>%1: the PDF could not be made</translation>
    </message>
    <message>
        <source>Relatórios</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Patch, cenas, agendamentos e ajustes em PDF, CSV ou no papel</source>
        <translation>Patch, scenes, schedules and settings as PDF, CSV or on paper</translation>
    </message>
    <message>
        <source>Relatório salvo em %1.</source>
        <translation>Report saved to %1.</translation>
    </message>
    <message>
        <source>Folhas</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>PDF, papel A4</source>
        <translation>PDF, A4 paper</translation>
    </message>
    <message>
        <source>PDF, papel Carta</source>
        <translation>PDF, Letter paper</translation>
    </message>
    <message>
        <source>CSV, para planilhas</source>
        <translation>CSV, for spreadsheets</translation>
    </message>
    <message>
        <source>Um arquivo CSV guarda uma folha só: marque apenas uma.</source>
        <translation>A CSV file holds one sheet only: tick just one.</translation>
    </message>
    <message>
        <source>Salvar...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Imprimir...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Salvar relatório</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Planilhas CSV (*.csv)</source>
        <translation>CSV spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>o modo &quot;%1&quot; tem %2 canais; um tipo de luminária tem no máximo %3</source>
        <translation>mode &quot;%1&quot; has %2 channels; a fixture type holds at most %3</translation>
    </message>
    <message>
        <source>o modo &quot;%1&quot; não tem canais</source>
        <translation>mode &quot;%1&quot; has no channels</translation>
    </message>
    <message>
        <source>o arquivo não é uma definição de luminária</source>
        <translation>the file is not a fixture definition</translation>
    </message>
    <message>
        <source>não foi possível ler %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 tem mais de %2 MiB; uma definição de luminária é bem menor</source>
        <translation>%1 is larger than %2 MiB; a fixture definition is far smaller</translation>
    </message>
    <message>
        <source>o arquivo define mais de %1 canais</source>
        <translation>the file defines more than %1 channels</translation>
    </message>
    <message>
        <source>o modo &quot;%1&quot; tem mais de %2 canais</source>
        <translation>mode &quot;%1&quot; has more than %2 channels</translation>
    </message>
    <message>
        <source>(sem função)</source>
        <translation>(no function)</translation>
    </message>
    <message>
        <source>o modo &quot;%1&quot; usa canais de matriz, que o programa não sabe converter</source>
        <translation>mode &quot;%1&quot; uses matrix channels, which the program cannot convert</translation>
    </message>
    <message>
        <source>o modo &quot;%1&quot; usa o canal &quot;%2&quot;, que o programa não sabe converter</source>
        <translation>mode &quot;%1&quot; uses channel &quot;%2&quot;, which the program cannot convert</translation>
    </message>
    <message>
        <source>o arquivo é grande demais para uma definição de luminária</source>
        <translation>the file is too large for a fixture definition</translation>
    </message>
    <message>
        <source>JSON inválido na posição %1: %2</source>
        <translation>invalid JSON at offset %1: %2</translation>
    </message>
    <message>
        <source>a definição não tem nenhum modo</source>
        <translation>the definition has no mode</translation>
    </message>
    <message>
        <source>o arquivo define mais de %1 modos</source>
        <translation>the file defines more than %1 modes</translation>
    </message>
    <message>
        <source>o modo &quot;%1&quot; usa o canal &quot;%2&quot;, que o arquivo não define</source>
        <translation>mode &quot;%1&quot; uses channel &quot;%2&quot;, which the file does not define</translation>
    </message>
    <message>
        <source>XML inválido na linha %1: %2</source>
        <translation>invalid XML on line %1: %2</translation>
    </message>
    <message>
        <source>o arquivo declara entidades XML; uma definição de luminária não as usa</source>
        <translation>the file declares XML entities; a fixture definition uses none</translation>
    </message>
    <message>
        <source>o arquivo tem elementos aninhados demais</source>
        <translation>the file nests its elements too deep</translation>
    </message>
    <message>
        <source>as letras do tipo de luminária de uma definição .qxf ou .json (com --mode)</source>
        <translation>the fixture type letters of a .qxf or .json definition (with --mode)</translation>
    </message>
    <message>
        <source>as luminárias da biblioteca instalada com TEXT no fabricante ou modelo</source>
        <translation>the installed library&apos;s fixtures with TEXT in maker or model</translation>
    </message>
    <message>
        <source>Saída para programas (discover, status, scenes, check, diff, history, fixture-type, fixture-types).</source>
        <translation>Output for programs (discover, status, scenes, check, diff, history, fixture-type, fixture-types).</translation>
    </message>
    <message>
        <source>fixture-type: o modo &lt;name&gt; da definição.</source>
        <translation>fixture-type: the definition&apos;s mode &lt;name&gt;.</translation>
    </message>
    <message>
        <source>a definição tem %1 modos; escolha um com --mode: %2</source>
        <translation>the definition has %1 modes; choose one with --mode: %2</translation>
    </message>
    <message>
        <source>a definição não tem o modo &quot;%1&quot;; modos: %2</source>
        <translation>the definition has no mode &quot;%1&quot;; modes: %2</translation>
    </message>
    <message>
        <source>uso: zelctl fixture-types search TEXTO</source>
        <translation>usage: zelctl fixture-types search TEXT</translation>
    </message>
    <message>
        <source>a biblioteca de luminárias não está em %1 (instale o pacote qlcplus-data)</source>
        <translation>the fixture library is not in %1 (install the package qlcplus-data)</translation>
    </message>
    <message>
        <source>A biblioteca de luminárias não está instalada (pacote qlcplus-data). Use &quot;Abrir arquivo...&quot; para ler uma definição .qxf ou .json.</source>
        <translation>The fixture library is not installed (package qlcplus-data). Use &quot;Open file...&quot; to read a .qxf or .json definition.</translation>
    </message>
    <message>
        <source>Nenhuma luminária contém &quot;%1&quot;.</source>
        <translation>No fixture contains &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Biblioteca de luminárias</source>
        <translation>Fixture library</translation>
    </message>
    <message>
        <source>Fabricante ou modelo</source>
        <translation>Maker or model</translation>
    </message>
    <message>
        <source>Luminárias da biblioteca</source>
        <translation>Fixtures in the library</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Canais do modo</source>
        <translation>Channels of the mode</translation>
    </message>
    <message>
        <source>Abrir arquivo...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>Usar</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Lendo a biblioteca...</source>
        <translation>Reading the library...</translation>
    </message>
    <message>
        <source>%1 de %2 luminárias</source>
        <translation>%1 of %2 fixtures</translation>
    </message>
    <message>
        <source>Escolha uma luminária na lista.</source>
        <translation>Choose a fixture in the list.</translation>
    </message>
    <message>
        <source>Letras: %1</source>
        <translation>Letters: %1</translation>
    </message>
    <message>
        <source>%1. %2 → X, ignorado</source>
        <translation>%1. %2 → X, ignored</translation>
    </message>
    <message>
        <source>%1. %2 → %3</source>
        <translation>%1. %2 → %3</translation>
    </message>
    <message>
        <source>Abrir definição de luminária</source>
        <translation>Open fixture definition</translation>
    </message>
    <message>
        <source>Definições de luminária (*.qxf *.json)</source>
        <translation>Fixture definitions (*.qxf *.json)</translation>
    </message>
    <message>
        <source>Da biblioteca</source>
        <translation>From library</translation>
    </message>
    <message>
        <source>Os canais de uma luminária da biblioteca de luminárias</source>
        <translation>The channels of a fixture from the fixture library</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Desfazer: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Refazer: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Passo adicionado</source>
        <translation>Step added</translation>
    </message>
    <message>
        <source>Passo removido</source>
        <translation>Step removed</translation>
    </message>
    <message>
        <source>Parte adicionada</source>
        <translation>Part added</translation>
    </message>
    <message>
        <source>Parte removida</source>
        <translation>Part removed</translation>
    </message>
    <message>
        <source>Parte alterada</source>
        <translation>Part changed</translation>
    </message>
    <message>
        <source>Cor movida</source>
        <translation>Color moved</translation>
    </message>
    <message>
        <source>Cor adicionada</source>
        <translation>Color added</translation>
    </message>
    <message>
        <source>Cor removida</source>
        <translation>Color removed</translation>
    </message>
    <message>
        <source>Luminárias do grupo</source>
        <translation>Group fixtures</translation>
    </message>
    <message>
        <source>Ordem alterada</source>
        <translation>Order changed</translation>
    </message>
    <message>
        <source>Letras da biblioteca</source>
        <translation>Letters from the library</translation>
    </message>
    <message>
        <source>Acertar relógio</source>
        <translation>Set clock</translation>
    </message>
    <message>
        <source>Desligar</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>Tocar cena</source>
        <translation>Play scene</translation>
    </message>
    <message>
        <source>Todos os ZEL</source>
        <translation>All ZEL units</translation>
    </message>
    <message>
        <source>Adicionar ZEL</source>
        <translation>Add a ZEL</translation>
    </message>
    <message>
        <source>Selecionar todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Nenhum ZEL conhecido ainda. Cada ZEL conectado entra nesta lista; outros podem ser adicionados pelo botão +.</source>
        <translation>No ZEL known yet. Every ZEL you connect to joins this list; add others with the + button.</translation>
    </message>
    <message>
        <source>Cena (nome ou número)</source>
        <translation>Scene (name or number)</translation>
    </message>
    <message>
        <source>Cena a tocar</source>
        <translation>Scene to play</translation>
    </message>
    <message>
        <source>Verificando os ZEL</source>
        <translation>Checking the ZEL units</translation>
    </message>
    <message>
        <source>Endereço IP ou Orvanta ZEL ID</source>
        <translation>IP address or Orvanta ZEL ID</translation>
    </message>
    <message>
        <source>Verificando…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Na fila</source>
        <translation>Queued</translation>
    </message>
    <message>
        <source>%1 de %2 online</source>
        <translation>%1 of %2 online</translation>
    </message>
    <message>
        <source>Aguarde o fim da ação em andamento.</source>
        <translation>Wait for the action under way to finish.</translation>
    </message>
    <message>
        <source>Fazer backup dos ZEL marcados no histórico? Cada um pode ir também para um arquivo de backup numa pasta.</source>
        <translation>Back up the ticked ZEL units into the history? Each can also go to a backup file in a folder.</translation>
    </message>
    <message>
        <source>%1 ZEL marcados</source>
        <translation>%1 ZEL ticked</translation>
    </message>
    <message>
        <source>Também em arquivos…</source>
        <translation>Files too…</translation>
    </message>
    <message>
        <source>Pasta dos arquivos de backup</source>
        <translation>Folder for the backup files</translation>
    </message>
    <message>
        <source>Só no histórico</source>
        <translation>History only</translation>
    </message>
    <message>
        <source>Relógio</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Desligar a saída dos ZEL marcados?</source>
        <translation>Switch off the output of the ticked ZEL units?</translation>
    </message>
    <message>
        <source>Escolha a cena a tocar, pelo nome ou pelo número.</source>
        <translation>Choose the scene to play, by name or number.</translation>
    </message>
    <message>
        <source>Cena %1</source>
        <translation>Scene %1</translation>
    </message>
    <message>
        <source>Digite um endereço IP (192.168.0.10) ou um Orvanta ZEL ID (10 caracteres, começando pela letra a).</source>
        <translation>Type an IP address (192.168.0.10) or an Orvanta ZEL ID (10 characters, starting with the letter a).</translation>
    </message>
    <message>
        <source>Este ZEL já está na lista.</source>
        <translation>This ZEL is already in the list.</translation>
    </message>
    <message>
        <source>A senha não pôde ser guardada no cofre de senhas do sistema.</source>
        <translation>The password could not be kept in the system&apos;s password store.</translation>
    </message>
    <message>
        <source>Senha de %1</source>
        <translation>Password of %1</translation>
    </message>
    <message>
        <source>Remover este ZEL da lista?</source>
        <translation>Remove this ZEL from the list?</translation>
    </message>
    <message>
        <source>%1: feito</source>
        <translation>%1: done</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aguardando</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Informar a senha de %1</source>
        <translation>Enter the password of %1</translation>
    </message>
    <message>
        <source>Remover %1 da lista</source>
        <translation>Remove %1 from the list</translation>
    </message>
    <message>
        <source>ZEL</source>
        <translation>ZEL</translation>
    </message>
    <message>
        <source>Acesso</source>
        <translation>Reached by</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Nimbora</source>
        <translation>Nimbora</translation>
    </message>
    <message>
        <source>em dia</source>
        <translation>in step</translation>
    </message>
    <message>
        <source>%1 dias</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Senha necessária</source>
        <translation>Password needed</translation>
    </message>
    <message>
        <source>Senha recusada</source>
        <translation>Password refused</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>nenhuma senha guardada para este ZEL</source>
        <translation>no password kept for this ZEL</translation>
    </message>
    <message>
        <source>Nenhuma cena</source>
        <translation>No scene</translation>
    </message>
    <message>
        <source>Cena: %1</source>
        <translation>Scene: %1</translation>
    </message>
    <message>
        <source>Relógio: %1</source>
        <translation>Clock: %1</translation>
    </message>
    <message>
        <source>Nenhuma versão no histórico</source>
        <translation>No version in the history</translation>
    </message>
    <message>
        <source>Alterado desde a última versão</source>
        <translation>Changed since its last version</translation>
    </message>
    <message>
        <source>Igual à última versão</source>
        <translation>Same as its last version</translation>
    </message>
    <message>
        <source>outro controle remoto está editando</source>
        <translation>another remote is editing</translation>
    </message>
</context>
</TS>
