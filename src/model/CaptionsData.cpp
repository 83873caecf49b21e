// Generated data of the editor's texts; edit with care, texts are byte for byte.
#include "model/CaptionsSink.h"
#include "model/LangSources.h"

#include <iterator>

namespace captionsdata {

// Records the caption routine's texts, page by page, each headed by the page's index in
// PageControl and its tab sheet. The order of the calls is the order in which forEachCaption
// visits the records, so it matters wherever one record builds on another: an initial selection
// follows its item list, and the computed widths follow their titles. A control is identified by
// its object name alone, so a changed name here cuts the text off from its control without any
// compile error.
void spanishCaptions(CaptionSink &s)
{
    s.caption(u"Anagrafica1", u"DATOS");
    s.caption(u"Program1", u"Configuracion");
    // In Qt menu and button texts an ampersand is not shown; it marks the next letter as the
    // keyboard mnemonic. GetAll and GetTabs share the letter O, SendAll and SendTabs share the
    // letter E. The ampersand is part of the recorded text, so a caller that compares or prints
    // the caption gets it too.
    s.caption(u"GetAll", u"&Obtener todo");
    s.caption(u"SendAll", u"&Enviar todo");
    s.caption(u"GetTabs", u"&Obtener Tabs");
    s.caption(u"SendTabs", u"&Enviar Tabs");
    s.caption(u"Connetti1", u"Com");
    s.caption(u"File1", u"File");
    s.caption(u"Action2", u"");
    s.caption(u"Action3", u"");
    s.caption(u"Action11", u"FILTRAR POR...");
    s.caption(u"Action12", u"BORRAR FILTRO");
    // The comments in the EditorAction enumeration quote this caption for Action13 and the one of
    // Action19. A transfer addresses these actions by enumerator, not by text, so a changed
    // caption affects the display alone, but the quotes there then need the same change.
    s.caption(u"Action13", u"Acualizar Eventos");
    s.caption(u"Action16", u"Activar/Seleccion");
    s.caption(u"Action19", u"Mostrar Logs");
    s.caption(u"Action22", u"Guardar eventos en ur arhivo csv");
    s.tab(u"PageControl", 0, u"USUARIOS");
    // A tab record carries the page control's name plus an index, not the name of the tab sheet.
    // The index is the page's position, counted from 0, and is the number used by the "Page"
    // headings below: index 1 is the ZONAS page, whose grids follow under Page 1.
    s.tab(u"PageControl", 1, u"ZONAS");
    s.tab(u"PageControl", 2, u"SALIDAS");
    s.tab(u"PageControl", 3, u"PERIFERICOS");
    s.tab(u"PageControl", 4, u"TELEFONOS");
    s.tab(u"PageControl", 5, u"OTROS PARAMETROS");
    s.tab(u"PageControl", 6, u"PARTICIONES");
    s.tab(u"PageControl", 7, u"GRUPOS");
    s.tab(u"PageControl", 8, u"INALAMBRICO");
    s.tab(u"PageControl", 9, u"EVENTOS DEL SISTEMA");
    s.tab(u"PageControl", 10, u"CONTACT ID");
    s.tab(u"PageControl", 11, u"TEMPORIZADORES");
    s.tab(u"PageControl", 12, u"BLOQUEO DEL ARMADO");
    s.tab(u"PageControl", 13, u"TEST");
    s.tab(u"PageControl", 14, u"PSTN");
    s.tab(u"PageControl", 15, u"EVENTOS");
    s.tab(u"PageControl", 16, u"CONFIGURACION DE RED");
    // The indexes step from 16 to 18. Page 17 gets its title as a Caption record on the sheet
    // TabSheet28 further down, so code that gathers the page titles from TabText records alone
    // finds none for index 17. Renumbering 18 to close the gap would put this title on the wrong
    // page.
    s.tab(u"PageControl", 18, u"VECTORES DE PRIORIDAD");
    // Page 0 (TabSheet4)
    s.caption(u"GroupBox14", u"USUARIOS");
    s.caption(u"GroupBox66", u"CODIGO TECNICO");
    // This control's data is split over both functions: the caption stands here, its two items
    // stand in designTexts. EditorCaption finds the first in the spanish list, and EditorItemList
    // finds the second because the item table is filled from both lists.
    s.caption(u"DBRadioGroup1", u"LONGITUD DE CODIGO");
    s.column(u"DBGrid6", 0, u"DataSource_Utenti", u"_ID", u"N°");
    // The second argument is the column's position in the grid, counted from 0, followed by the
    // data source and the field shown there. Position, field and title belong together: inserting
    // a column in the middle means raising the index of each one after it, since nothing checks
    // for gaps or for two titles with the same index.
    s.column(u"DBGrid6", 1, u"DataSource_Utenti", u"_Nome", u"NOMBRE DE USUARIOS");
    s.column(u"DBGrid6", 2, u"DataSource_Utenti", u"_Codice", u"CODIGO");
    s.column(u"DBGrid6", 3, u"DataSource_Utenti", u"_TipolUtenti", u"PRIVILEGIOS");
    // The eight partition fields take columns 4 to 11, so _Pz followed by n sits in column n + 3:
    // _Pz5 is in column 8. The four group fields follow in columns 12 to 15, at n + 11.
    s.column(u"DBGrid6", 4, u"DataSource_Utenti", u"_Pz1", u"Partición.1");
    s.column(u"DBGrid6", 5, u"DataSource_Utenti", u"_Pz2", u"Partición.2");
    s.column(u"DBGrid6", 6, u"DataSource_Utenti", u"_Pz3", u"Partición.3");
    s.column(u"DBGrid6", 7, u"DataSource_Utenti", u"_Pz4", u"Partición.4");
    s.column(u"DBGrid6", 8, u"DataSource_Utenti", u"_Pz5", u"Partición.5");
    s.column(u"DBGrid6", 9, u"DataSource_Utenti", u"_Pz6", u"Partición.6");
    s.column(u"DBGrid6", 10, u"DataSource_Utenti", u"_Pz7", u"Partición.7");
    s.column(u"DBGrid6", 11, u"DataSource_Utenti", u"_Pz8", u"Partición.8");
    s.column(u"DBGrid6", 12, u"DataSource_Utenti", u"_Grp1", u"Grupo 1");
    s.column(u"DBGrid6", 13, u"DataSource_Utenti", u"_Grp2", u"Grupo 2");
    s.column(u"DBGrid6", 14, u"DataSource_Utenti", u"_Grp3", u"Grupo 3");
    s.column(u"DBGrid6", 15, u"DataSource_Utenti", u"_Grp4", u"Grupo 4");
    // The eight choices for the field _TipolUtenti, which DBGrid6 shows in column 3. These are
    // more than display texts: EditorItemList hands the same list to the codec, and Captions.h
    // says that such fields store the item's text. A reworded item therefore no longer equals a
    // value stored with the old wording. Positions count from 0, so "Master" is item 3.
    s.items(u"DBComboBox14", u"DataSource_Utenti", u"_TipolUtenti", {u"No Configurado", u"Mostrar solo el estado del sistema", u"Modificar códigos de usuario y teclas de programa", u"Master", u"Usuarios para Armado y Desarmado", u"Panico/Coacción", u"Usuario activa salidas", u"Código Festivo"});
    // Page 1 (TabSheet1)
    s.tab(u"PageControl_Ingressi", 0, u"Mensajes");
    // A page control inside a page has its own numbering from 0, apart from that of PageControl.
    // Index 1 here is the second tab within the zones page, and lookups tell the two apart by the
    // object name.
    s.tab(u"PageControl_Ingressi", 1, u"Funcion/Tipo");
    s.tab(u"PageControl_Ingressi", 2, u"Telefonos");
    s.tab(u"PageControl_Ingressi", 3, u"Zonas ON/OFF");
    s.tab(u"PageControl_Ingressi", 4, u"adaptación de impedancia");
    // DBGrid15, DBGrid10, DBGrid11 and DBGrid26 show the same data source, DataSource_Ingressi,
    // and each starts with _ID and _Nome. They differ in the fields that follow: general settings,
    // messages, calls per telephone, and partitions with the user link. A renamed field of that
    // source has to be followed up in each of these grids, and in the grids of other pages that
    // use the source.
    s.column(u"DBGrid15", 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(u"DBGrid15", 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    s.column(u"DBGrid15", 2, u"DataSource_Ingressi", u"_FuncIngresso", u"FUNCIONES");
    s.column(u"DBGrid15", 3, u"DataSource_Ingressi", u"_TipoIngresso", u"TIPO");
    s.column(u"DBGrid15", 4, u"DataSource_Ingressi", u"_AttSirIngresso", u"HABILITAR SIRENA");
    s.column(u"DBGrid15", 5, u"DataSource_Ingressi", u"_TimeInIngresso", u"TIEMPO ZONA");
    s.column(u"DBGrid15", 6, u"DataSource_Ingressi", u"_ImpulsiIngresso", u"PULSO ALARMA");
    s.column(u"DBGrid15", 7, u"DataSource_Ingressi", u"_CicliEsclusione", u"EXSCLUSION CYCLE");
    s.column(u"DBGrid15", 8, u"DataSource_Ingressi", u"_TipoNc", u"POLARIDAD");
    s.column(u"DBGrid15", 9, u"DataSource_Ingressi", u"_Test", u"TEST");
    s.column(u"DBGrid15", 10, u"DataSource_Ingressi", u"_BloccoEx", u"BLOQUEO EXCLUSION");
    s.column(u"DBGrid15", 11, u"DataSource_Ingressi", u"_AutoEx", u"AUTO EXCLUSION");
    s.column(u"DBGrid15", 12, u"DataSource_Ingressi", u"_BuzzTast", u"BUZZER");
    s.column(u"DBGrid15", 13, u"DataSource_Ingressi", u"_Reinclusion", u"REINCLUSION");
    s.column(u"DBGrid10", 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(u"DBGrid10", 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    // Four message fields after the two leading columns: _Msg followed by n sits in column n + 1,
    // so _Msg4 is in column 5. DBGrid16 uses the same layout for the outputs.
    s.column(u"DBGrid10", 2, u"DataSource_Ingressi", u"_Msg1", u"MENSAJE 1");
    s.column(u"DBGrid10", 3, u"DataSource_Ingressi", u"_Msg2", u"MENSAJE 2");
    s.column(u"DBGrid10", 4, u"DataSource_Ingressi", u"_Msg3", u"MENSAJE 3");
    s.column(u"DBGrid10", 5, u"DataSource_Ingressi", u"_Msg4", u"MENSAJE 4");
    s.column(u"DBGrid11", 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(u"DBGrid11", 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    // One column per telephone, 1 to 8, in columns 2 to 9: telephone n is in column n + 1, and the
    // last, _TipoChiamataTel8, is in column 9.
    s.column(u"DBGrid11", 2, u"DataSource_Ingressi", u"_TipoChiamataTel1", u"TELEFONO 1");
    s.column(u"DBGrid11", 3, u"DataSource_Ingressi", u"_TipoChiamataTel2", u"TELEFONO 2");
    s.column(u"DBGrid11", 4, u"DataSource_Ingressi", u"_TipoChiamataTel3", u"TELEFONO 3");
    s.column(u"DBGrid11", 5, u"DataSource_Ingressi", u"_TipoChiamataTel4", u"TELEFONO 4");
    s.column(u"DBGrid11", 6, u"DataSource_Ingressi", u"_TipoChiamataTel5", u"TELEFONO 5");
    s.column(u"DBGrid11", 7, u"DataSource_Ingressi", u"_TipoChiamataTel6", u"TELEFONO 6");
    s.column(u"DBGrid11", 8, u"DataSource_Ingressi", u"_TipoChiamataTel7", u"TELEFONO 7");
    s.column(u"DBGrid11", 9, u"DataSource_Ingressi", u"_TipoChiamataTel8", u"TELEFONO 8");
    s.column(u"DBGrid26", 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(u"DBGrid26", 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    // The field names _Pz1 to _Pz8 also occur in DBGrid6, but there they belong to
    // DataSource_Utenti, stand in other columns and have other titles. A field name identifies a
    // column only together with its grid or data source.
    s.column(u"DBGrid26", 2, u"DataSource_Ingressi", u"_Pz1", u"PARTICION 1");
    s.column(u"DBGrid26", 3, u"DataSource_Ingressi", u"_Pz2", u"PARTICION 2");
    s.column(u"DBGrid26", 4, u"DataSource_Ingressi", u"_Pz3", u"PARTICION 3");
    s.column(u"DBGrid26", 5, u"DataSource_Ingressi", u"_Pz4", u"PARTICION 4");
    s.column(u"DBGrid26", 6, u"DataSource_Ingressi", u"_Pz5", u"PARTICION 5");
    s.column(u"DBGrid26", 7, u"DataSource_Ingressi", u"_Pz6", u"PARTICION 6");
    s.column(u"DBGrid26", 8, u"DataSource_Ingressi", u"_Pz7", u"PARTICION 7");
    s.column(u"DBGrid26", 9, u"DataSource_Ingressi", u"_Pz8", u"PARTICION 8");
    s.column(u"DBGrid26", 10, u"DataSource_Ingressi", u"_LinkUser", u"ENLACE USUARIO");
    // The resistance of the first grids' pattern ends here: this grid has a data source of its
    // own, DataSource_Adattamento, though its first two titles are the same. The choices for
    // _Adattamento come from designTexts, where DBComboBox29 gets the texts "200" down to "-200"
    // in steps of 10.
    s.column(u"DBGrid44", 0, u"DataSource_Adattamento", u"_ID", u"N°");
    s.column(u"DBGrid44", 1, u"DataSource_Adattamento", u"_Nome", u"ZONAS");
    s.column(u"DBGrid44", 2, u"DataSource_Adattamento", u"_Adattamento", u"Adaptación");
    // This form of items() takes no data source and no field, so both stay unset in the record,
    // and code that searches the records by field will not meet this list. DBComboBox38 further
    // down is given the same array, so a change to CallTypeTexts reaches both drop-downs.
    s.items(u"DBComboBox2", CallTypeTexts);
    // The record holds its own QStringList, filled while the data is built, so this drop-down does
    // not follow a list changed later at run time.
    s.items(u"DBComboBox32", langsrc::InputFunctionNames); // a copy of InputFunctionList
    // Page 2 (TabSheet2)
    s.tab(u"PageControl_Uscite", 0, u"Mensajes");
    // Four tabs, numbered from 0 within PageControl_Uscite. The group captions after them are
    // plain Caption records; nothing in the data says on which of the tabs a group stands.
    s.tab(u"PageControl_Uscite", 1, u"Funcion/Forma de trabajo");
    s.tab(u"PageControl_Uscite", 2, u"Enlace Telefonos");
    s.tab(u"PageControl_Uscite", 3, u"Asociacion");
    s.caption(u"GroupBox61", u"ENLACE USUARIOS");
    s.caption(u"GroupBox10", u"ENLACE ZONAS");
    s.caption(u"GroupBox73", u"SALIDAS");
    s.column(u"DBGrid16", 0, u"DataSource_Uscite", u"_ID", u"N°");
    s.column(u"DBGrid16", 1, u"DataSource_Uscite", u"_Nome", u"SALIDAS");
    s.column(u"DBGrid16", 2, u"DataSource_Uscite", u"_Msg1", u"MENSAJE 1");
    s.column(u"DBGrid16", 3, u"DataSource_Uscite", u"_Msg2", u"MENSAJE 2");
    s.column(u"DBGrid16", 4, u"DataSource_Uscite", u"_Msg3", u"MENSAJE 3");
    s.column(u"DBGrid16", 5, u"DataSource_Uscite", u"_Msg4", u"MENSAJE 4");
    s.column(u"DBGrid27", 0, u"DataSource_Uscite", u"_ID", u"N°");
    s.column(u"DBGrid27", 1, u"DataSource_Uscite", u"_Nome", u"SALIDAS");
    // The second view of the outputs: DBGrid16 holds their messages, this grid their way of
    // working and DBGrid29 their telephones. The three share DataSource_Uscite and repeat _ID and
    // _Nome, so each can be read without the others.
    s.column(u"DBGrid27", 2, u"DataSource_Uscite", u"_FunzioneUscita", u"FUNCIONES");
    s.column(u"DBGrid27", 3, u"DataSource_Uscite", u"_CondFunzionamento", u"CONDICION DE OPERACION");
    s.column(u"DBGrid27", 4, u"DataSource_Uscite", u"_PulseDuration", u"LONGITUD DE PULSO");
    s.column(u"DBGrid27", 5, u"DataSource_Uscite", u"_PulseDelay", u"RETARDO DEL PULSO");
    s.column(u"DBGrid27", 6, u"DataSource_Uscite", u"_Polarita", u"POLARIDAD");
    s.column(u"DBGrid27", 7, u"DataSource_Uscite", u"_AutoReset", u"AUTO RESET");
    // Two pairs of grids follow. DBGrid23 lists the users from DataSource_Utenti and DBGrid24 the
    // linked ones from DataSource_UserLink; DBGrid19 and DBGrid20 do the same for the zones with
    // DataSource_Ingressi and DataSource_InLink. Within a pair the fields have the same names, so
    // the data source is what tells the sides apart.
    s.column(u"DBGrid23", 0, u"DataSource_Utenti", u"_ID", u"N°");
    s.column(u"DBGrid23", 1, u"DataSource_Utenti", u"_Nome", u"USUARIOS");
    s.column(u"DBGrid24", 0, u"DataSource_UserLink", u"_ID", u"N°");
    s.column(u"DBGrid24", 1, u"DataSource_UserLink", u"_Nome", u"ENLACE USUARIOS");
    s.column(u"DBGrid19", 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(u"DBGrid19", 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    s.column(u"DBGrid20", 0, u"DataSource_InLink", u"_ID", u"N°");
    s.column(u"DBGrid20", 1, u"DataSource_InLink", u"_Nome", u"ENLACE ZONAS");
    s.column(u"DBGrid29", 0, u"DataSource_Uscite", u"_ID", u"N°");
    s.column(u"DBGrid29", 1, u"DataSource_Uscite", u"_Nome", u"SALIDAS");
    // Telephone n is in column n + 1, as in DBGrid11, but the fields are named _AssociaTel here,
    // not _TipoChiamataTel: telephone 3 is _AssociaTel3 in column 4.
    s.column(u"DBGrid29", 2, u"DataSource_Uscite", u"_AssociaTel1", u"TELEFONO 1");
    s.column(u"DBGrid29", 3, u"DataSource_Uscite", u"_AssociaTel2", u"TELEFONO 2");
    s.column(u"DBGrid29", 4, u"DataSource_Uscite", u"_AssociaTel3", u"TELEFONO 3");
    s.column(u"DBGrid29", 5, u"DataSource_Uscite", u"_AssociaTel4", u"TELEFONO 4");
    s.column(u"DBGrid29", 6, u"DataSource_Uscite", u"_AssociaTel5", u"TELEFONO 5");
    s.column(u"DBGrid29", 7, u"DataSource_Uscite", u"_AssociaTel6", u"TELEFONO 6");
    s.column(u"DBGrid29", 8, u"DataSource_Uscite", u"_AssociaTel7", u"TELEFONO 7");
    s.column(u"DBGrid29", 9, u"DataSource_Uscite", u"_AssociaTel8", u"TELEFONO 8");
    // Page 3 (TabSheet5)
    s.tab(u"PageControl_Periferiche", 0, u"Expansion");
    s.tab(u"PageControl_Periferiche", 1, u"Teclado/Tec RFID");
    s.caption(u"GroupBox18", u"EXPANSION DE ZONAS");
    s.caption(u"GroupBox20", u"EXPANSIÓN DE SALIDAS");
    s.caption(u"GroupBox58", u"EXPANSIÓN INALÁMBRICA");
    s.caption(u"GroupBox19", u"TECLADOS");
    s.caption(u"GroupBox21", u"TECLADOS RFID");
    s.caption(u"GroupBox63", u"MODULO GSM");
    s.caption(u"GroupBox123", u"MODULO IP");
    // DBGrid12, DBGrid13 and DBGrid14 have the same three fields and titles and differ in the data
    // source: one each for zone, output and wireless expansions. Their _ID column is titled "ID",
    // where the grids of zones, outputs and users have "N°".
    s.column(u"DBGrid12", 0, u"DataSource_ExpIngressi", u"_ID", u"ID");
    s.column(u"DBGrid12", 1, u"DataSource_ExpIngressi", u"_Nome", u"ETIQUETA");
    s.column(u"DBGrid12", 2, u"DataSource_ExpIngressi", u"_Enable", u"HALIBITAR");
    s.column(u"DBGrid13", 0, u"DataSource_ExpUscite", u"_ID", u"ID");
    s.column(u"DBGrid13", 1, u"DataSource_ExpUscite", u"_Nome", u"ETIQUETA");
    s.column(u"DBGrid13", 2, u"DataSource_ExpUscite", u"_Enable", u"HALIBITAR");
    s.column(u"DBGrid14", 0, u"DataSource_ExpRadio", u"_ID", u"ID");
    s.column(u"DBGrid14", 1, u"DataSource_ExpRadio", u"_Nome", u"ETIQUETA");
    s.column(u"DBGrid14", 2, u"DataSource_ExpRadio", u"_Enable", u"HALIBITAR");
    s.column(u"DBGrid18", 0, u"DataSource_Tastiere", u"_ID", u"ID");
    s.column(u"DBGrid18", 1, u"DataSource_Tastiere", u"_Nome", u"ETIQUETA");
    s.column(u"DBGrid18", 2, u"DataSource_Tastiere", u"_Enable", u"HALIBITAR");
    // The _Sound fields do not mean the same in both device grids. In DBGrid18 _Sound1 is the
    // keypad's own sound and the delayed zone is _Sound2; in DBGrid17 the delayed zone is already
    // _Sound1, and what follows is shifted by one as well, so CHIME is _Sound4 here and _Sound3
    // there. Titles must not be copied from one grid to the other by field name.
    s.column(u"DBGrid18", 3, u"DataSource_Tastiere", u"_Sound1", u"SONIDO TECLADO");
    s.column(u"DBGrid18", 4, u"DataSource_Tastiere", u"_Sound2", u"SONIDO ZONA RETARDADA");
    s.column(u"DBGrid18", 5, u"DataSource_Tastiere", u"_Sound3", u"SONIDO TIEMPO DE SALIDA");
    s.column(u"DBGrid18", 6, u"DataSource_Tastiere", u"_Sound4", u"CHIME");
    s.column(u"DBGrid18", 7, u"DataSource_Tastiere", u"_M1", u"T1");
    s.column(u"DBGrid18", 8, u"DataSource_Tastiere", u"_M2", u"T2");
    // This grid has no _ID column, so the name is in column 0 and the number of a LED field equals
    // its column: _Led3 is in column 3.
    s.column(u"DBGrid28", 0, u"DataSource_Leds", u"_Nome", u"TEC RFID");
    s.column(u"DBGrid28", 1, u"DataSource_Leds", u"_Led1", u"LED 1");
    s.column(u"DBGrid28", 2, u"DataSource_Leds", u"_Led2", u"LED 2");
    s.column(u"DBGrid28", 3, u"DataSource_Leds", u"_Led3", u"LED 3");
    s.column(u"DBGrid28", 4, u"DataSource_Leds", u"_Led4", u"LED 4");
    s.column(u"DBGrid17", 0, u"DataSource_Prese", u"_ID", u"ID");
    s.column(u"DBGrid17", 1, u"DataSource_Prese", u"_Nome", u"ETIQUETA");
    s.column(u"DBGrid17", 2, u"DataSource_Prese", u"_Enable", u"HALIBITAR");
    s.column(u"DBGrid17", 3, u"DataSource_Prese", u"_Sound1", u"SONIDO ZONA RETARDADA");
    s.column(u"DBGrid17", 4, u"DataSource_Prese", u"_Sound2", u"SONIDO TIEMPO DE SALIDA");
    s.column(u"DBGrid17", 5, u"DataSource_Prese", u"_Sound3", u"CHIME");
    s.column(u"DBGrid42", 0, u"DataSource_ExpIP", u"_ID", u"ID");
    s.column(u"DBGrid42", 1, u"DataSource_ExpIP", u"_Nome", u"ETIQUETA");
    s.column(u"DBGrid42", 2, u"DataSource_ExpIP", u"_Enable", u"HALIBITAR");
    s.column(u"DBGrid41", 0, u"DataSource_ExpGSM", u"_ID", u"ID");
    s.column(u"DBGrid41", 1, u"DataSource_ExpGSM", u"_Nome", u"ETIQUETA");
    // The title is the same as that of the _Enable columns of the other expansion grids, but the
    // field is _GSM_NetworkType. It holds a choice, not a yes or no: designTexts gives
    // DBComboBox52 three items for it, the first of them "OFF".
    s.column(u"DBGrid41", 2, u"DataSource_ExpGSM", u"_GSM_NetworkType", u"HALIBITAR");
    // Page 4 (TabSheet3)
    s.caption(u"GroupBox67", u"RESET CODIGO DE LLAMADA");
    s.caption(u"GroupBox69", u"INTENTOS DE LLAMADA");
    s.caption(u"GroupBox107", u"TIEMPO ENTRE INTENTOS DE LLAMADA");
    s.caption(u"GroupBox109", u"REPETICIÓN MENSAJE");
    s.caption(u"GroupBox108", u"ESPERANDO RESPUESTA");
    // These two tabs are titled through their sheets with Caption records, not through a page
    // control with an index. A lookup for them needs the sheet's object name and the kind Caption.
    s.caption(u"TabSheet29", u"TELEFONOS");
    s.caption(u"TabSheet30", u"PARAMETROS DE LLAMADA");
    s.column(u"DBGrid3", 0, u"DataSource_Phone", u"_ID", u"N°");
    s.column(u"DBGrid3", 1, u"DataSource_Phone", u"_Nome", u"ETIQUETA");
    // Both prefixes are fields of the telephone record, next to the number itself in _Tel.
    // DBGrid30 on the Contact ID page repeats the first five fields of this grid in the same
    // order, but reads them from DataSource_ContactID.
    s.column(u"DBGrid3", 2, u"DataSource_Phone", u"_PrefixPSTN", u"Prefijo PSTN");
    s.column(u"DBGrid3", 3, u"DataSource_Phone", u"_PrefixGSM", u"Prefijo GSM");
    s.column(u"DBGrid3", 4, u"DataSource_Phone", u"_Tel", u"NUMEROS");
    s.column(u"DBGrid3", 5, u"DataSource_Phone", u"_ConfermaRisposta", u"CONFIRMAR RESPUESTA");
    s.column(u"DBGrid3", 6, u"DataSource_Phone", u"_AccessoDiretto", u"ACCESO DIRECTO AL MENÚ");
    s.column(u"DBGrid3", 7, u"DataSource_Phone", u"_ResetAutomatico", u"BORRAR CACHE");
    s.column(u"DBGrid3", 8, u"DataSource_Phone", u"_TelProg", u"PROGRAMACIÓN TELEFONO.");
    // Page 5 (TabSheet6)
    s.tab(u"PageControl_parametri_vari", 0, u"TAMPER");
    // Six tabs, numbered 0 to 5 within PageControl_parametri_vari.
    s.tab(u"PageControl_parametri_vari", 1, u"SIRENA");
    s.tab(u"PageControl_parametri_vari", 2, u"EN50131");
    s.tab(u"PageControl_parametri_vari", 3, u"DIALER");
    s.tab(u"PageControl_parametri_vari", 4, u"INALÁBRICO");
    // The slash in this tab title is fixed text. It does not follow the date separator, unlike the
    // title of the event log's date column, which is recorded through dateTimeColumn and rebuilt
    // at each visit.
    s.tab(u"PageControl_parametri_vari", 5, u"FECHA/HORA");
    // Two sets of eight partition boxes are recorded in turn, one box of each set per partition.
    // The first set is numbered without a break, DBCheckBox21 to DBCheckBox28.
    s.caption(u"DBCheckBox21", u"Partición.1");
    s.caption(u"DBCheckBox29", u"Partición.1");
    s.caption(u"DBCheckBox22", u"Partición.2");
    s.caption(u"DBCheckBox30", u"Partición.2");
    s.caption(u"DBCheckBox23", u"Partición.3");
    s.caption(u"DBCheckBox31", u"Partición.3");
    s.caption(u"DBCheckBox24", u"Partición.4");
    s.caption(u"DBCheckBox32", u"Partición.4");
    s.caption(u"DBCheckBox25", u"Partición.5");
    s.caption(u"DBCheckBox33", u"Partición.5");
    s.caption(u"DBCheckBox26", u"Partición.6");
    // The second set runs from DBCheckBox29 to DBCheckBox33 for partitions 1 to 5 and then jumps
    // to 41, 48 and 49 for partitions 6, 7 and 8. The box number cannot be worked out from the
    // partition number, so these lines must stay listed one by one.
    s.caption(u"DBCheckBox41", u"Partición.6");
    s.caption(u"DBCheckBox27", u"Partición.7");
    s.caption(u"DBCheckBox48", u"Partición.7");
    s.caption(u"DBCheckBox28", u"Partición.8");
    s.caption(u"DBCheckBox49", u"Partición.8");
    s.caption(u"DBCheckBox114", u"Arming/Disarming Visual");
    s.caption(u"DBCheckBox115", u"Arming/Disarming Sonido");
    s.caption(u"DBCheckBox116", u"Memoria Alarma");
    s.caption(u"DBCheckBox117", u"Memoria Alarma");
    s.caption(u"DBCheckBox82", u"LEGAL HOURS");
    s.caption(u"CheckBox1", u"Hora actual");
    s.caption(u"GroupBox140", u"Activar");
    s.caption(u"GroupBox141", u"SIRENA CABLE");
    s.caption(u"GroupBox142", u"SIRENa INALAMBRICA");
    s.caption(u"GroupBox50", u"CICLOS DE AUTOEXCLUSION");
    s.caption(u"GroupBox37", u"SPEAKERPHONE");
    s.caption(u"GroupBox76", u"TAMPER  AP");
    s.caption(u"GroupBox9", u"MANTENIMIENTO ");
    s.caption(u"GroupBox106", u"MOSTRAR ZONA");
    s.caption(u"GroupBox53", u"MOSTRAR ESTADO");
    s.caption(u"GroupBox11", u"RUIDO RADIO");
    s.caption(u"GroupBox126", u"SIRENA EN TECLADO");
    // The unit of a value stands in the caption: hours here, seconds and minutes in some of the
    // captions that follow. The number lists that designTexts builds with DecimalTexts hold bare
    // numbers, so dropping a unit from a caption would leave the user without it.
    s.caption(u"GroupBox100", u"AUTOTEST (h)");
    s.caption(u"GroupBox99", u"NÚMERO RINGS");
    s.caption(u"GroupBox98", u"RETARDO ENTRE EVENTOS(Sec.)");
    s.caption(u"GroupBox86", u"HABILITAR RING");
    s.caption(u"GroupBox94", u"ACEPTAR LLAMADAS");
    s.caption(u"GroupBox101", u"TIEMPO FALLA VAC(min.)");
    s.caption(u"GroupBox68", u"ARMADO RAPIDO");
    s.caption(u"GroupBox1", u"INTERVALO");
    s.caption(u"GroupBox103", u"LOCAL");
    s.caption(u"GroupBox131", u"SQUAWK");
    s.caption(u"GroupBox133", u"REMOTO");
    s.caption(u"GroupBox136", u"RETARDO SQUAWK");
    s.caption(u"GroupBox77", u"SATURACIÓN RADIO");
    s.caption(u"Label15", u"TAMPER SISTEMA");
    s.caption(u"Label8", u"HABILITADO");
    s.caption(u"Label20", u"TAMPER PERIFERICOS");
    s.caption(u"Label3", u"PAUSA DE SIRENA(Sec.)");
    s.caption(u"Label4", u"CICLOS DE SIRENA");
    s.caption(u"Label7", u"DURACIÓN SIRENA(Sec.)");
    // Labels of the same wording stay separate records, because each is found by its own object
    // name: Label44 and Label46 both read HORAS. Label48 and Label47 differ by the final period,
    // so comparing texts would treat them as two different captions.
    s.caption(u"Label44", u"HORAS");
    s.caption(u"Label46", u"HORAS");
    s.caption(u"Label48", u"MINUTOS.");
    s.caption(u"Label45", u"DIAS");
    s.caption(u"Label47", u"MINUTOS");
    s.caption(u"DBRadioGroup4", u"TIPO DE SEÑAL DE APRENDIZAJE");
    s.caption(u"DBRadioGroup2", u"CARGA DE BATERÍA");
    // The items are recorded before the selection on purpose. The records are visited in this
    // order, and an index can select an item just when the items are already in place.
    s.items(u"DBRadioGroup4", u"DataSource_ParVari", u"_TipoApprendimento", {u"CUALQUIEN SEÑAL", u"SOLO TECLA LEARN"});
    // Item 0 is the first of the two choices above. The value goes into the record's value member,
    // not into index, which is kept for tab and column positions.
    s.itemIndex(u"DBRadioGroup4", 0);
    s.items(u"DBRadioGroup2", u"DataSource_ParVari", u"_RicaricaBatteria", {u"LENTO", u"RAPIDO"});
    // Selects "LENTO", the first item.
    s.itemIndex(u"DBRadioGroup2", 0);
    s.items(u"DBComboBox18", u"DataSource_ParVari", u"_TipoTamperLinea", LineTerminationTexts);
    // Selects by text, not by position: the record names the field whose current value is to be
    // looked for in the list. It comes after the items because the value is compared with them,
    // and a value that is not among them leaves nothing selected. This is the one record of this
    // kind in both functions; the radio groups use a fixed itemIndex instead.
    s.selectFieldValue(u"DBComboBox18", u"DataSource_ParVari", u"_TipoTamperLinea");
    // Page 6 (TabSheet7)
    s.caption(u"GroupBox43", u"PARTICIONES");
    s.caption(u"GroupBox44", u"ENLACE ZONAS");
    s.caption(u"GroupBox41", u"ZONAS");
    s.column(u"DBGrid4", 0, u"DataSource_Parziali", u"_ID", u"N°");
    s.column(u"DBGrid4", 1, u"DataSource_Parziali", u"_Nome", u"PARTICIONES");
    // The choices for this exit time stand in designTexts, where DBComboBox24 gets the numbers 0
    // to 240 for the same data source and field. The unit is in this title alone.
    s.column(u"DBGrid4", 2, u"DataSource_Parziali", u"_TempoUscita", u"TIEMPO DE SALIDA (Sec.)");
    s.column(u"DBGrid4", 3, u"DataSource_Parziali", u"_Msg1", u"MENSAJE");
    // The title belongs to the grid, not to the field: _Nome of DataSource_Ingressi reads ENLACE
    // ZONAS in column 1 of this grid but ZONAS in DBGrid15 and DBGrid19. DBGrid7 beside it takes
    // its rows from another source, DataSource_Zone.
    s.column(u"DBGrid5", 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(u"DBGrid5", 1, u"DataSource_Ingressi", u"_Nome", u"ENLACE ZONAS");
    s.column(u"DBGrid7", 0, u"DataSource_Zone", u"_ID", u"N°");
    s.column(u"DBGrid7", 1, u"DataSource_Zone", u"_Nome", u"ZONAS");
    // Page 7 (TabSheet9)
    s.caption(u"GroupBox54", u"GRUPOS");
    s.caption(u"GroupBox60", u"PARTICIONES");
    s.caption(u"GroupBox38", u"ENLACE PARTICIONES");
    s.column(u"DBGrid25", 0, u"DataSource_Group", u"_ID", u"N°");
    s.column(u"DBGrid25", 1, u"DataSource_Group", u"_Nome", u"GRUPOS");
    s.column(u"DBGrid25", 2, u"DataSource_Group", u"_Msg1", u"MENSAJE");
    // DBGrid22 and DBGrid21 use two different data sources with similar names:
    // DataSource_Parziali, which DBGrid4 shows as well, and DataSource_Partial. Joining them into
    // one name would make both grids show the same rows.
    s.column(u"DBGrid22", 0, u"DataSource_Parziali", u"_ID", u"N°");
    s.column(u"DBGrid22", 1, u"DataSource_Parziali", u"_Nome", u"PARTICIONES");
    s.column(u"DBGrid21", 0, u"DataSource_Partial", u"_ID", u"N°");
    s.column(u"DBGrid21", 1, u"DataSource_Partial", u"_Nome", u"ETIQUETA");
    // Page 8 (TabSheet10)
    s.caption(u"DBCheckBox120", u"SUPERVISION");
    // Ten boxes carry this text. They are not in number order, which does no harm: each is found
    // by its name, and the order decides just when it is visited.
    s.caption(u"DBCheckBox122", u"SUPERVISION");
    s.caption(u"DBCheckBox124", u"SUPERVISION");
    s.caption(u"DBCheckBox126", u"SUPERVISION");
    s.caption(u"DBCheckBox132", u"SUPERVISION");
    s.caption(u"DBCheckBox138", u"SUPERVISION");
    s.caption(u"DBCheckBox128", u"SUPERVISION");
    s.caption(u"DBCheckBox118", u"SUPERVISION");
    s.caption(u"DBCheckBox130", u"SUPERVISION");
    s.caption(u"DBCheckBox143", u"SUPERVISION");
    // Nine boxes, each numbered one above a SUPERVISION box: 120 goes with 121, 132 with 133, 143
    // with 144. DBCheckBox138 has no such partner, since DBCheckBox139 is already the first of a
    // set of number boxes, so there is one TAMPER text fewer than there are SUPERVISION texts.
    s.caption(u"DBCheckBox121", u"TAMPER");
    s.caption(u"DBCheckBox123", u"TAMPER");
    s.caption(u"DBCheckBox125", u"TAMPER");
    s.caption(u"DBCheckBox127", u"TAMPER");
    s.caption(u"DBCheckBox133", u"TAMPER");
    s.caption(u"DBCheckBox129", u"TAMPER");
    s.caption(u"DBCheckBox119", u"TAMPER");
    s.caption(u"DBCheckBox131", u"TAMPER");
    s.caption(u"DBCheckBox144", u"TAMPER");
    s.caption(u"DBCheckBox134", u"SONIDO TIEMPO DE SALIDA");
    s.caption(u"DBCheckBox135", u"SONIDO ZONA RETARDADA");
    s.caption(u"DBCheckBox136", u"SONIDO TECLADO");
    s.caption(u"DBCheckBox137", u"Rfid");
    s.caption(u"DBCheckBox100", u"PANICO SILENCIOSO");
    s.caption(u"DBCheckBox101", u"PANICO AUDIBLE");
    s.caption(u"DBCheckBox104", u"MODO TEST");
    s.caption(u"DBCheckBox106", u"MODO TEST");
    s.caption(u"DBCheckBox111", u"MODO TEST");
    s.caption(u"DBCheckBox112", u"doble pulso");
    s.caption(u"DBCheckBox113", u"BUZZER");
    s.caption(u"DBCheckBox105", u"LED");
    s.caption(u"DBCheckBox108", u"WAKEUP");
    s.caption(u"DBCheckBox109", u"WAKEUP");
    // Ten sets of four boxes, numbered 1 to 4, are recorded by digit: first the ten boxes with
    // "1", then those with "2" and so on. Within a set the box numbers are consecutive, so the set
    // starting at DBCheckBox157 runs 157, 158, 159, 160 for the digits 1 to 4. The sets start at
    // 139 and then at each fourth number from 145 to 177; 143 and 144 lie between them and have
    // other texts.
    s.caption(u"DBCheckBox145", u"1");
    s.caption(u"DBCheckBox139", u"1");
    s.caption(u"DBCheckBox149", u"1");
    s.caption(u"DBCheckBox153", u"1");
    s.caption(u"DBCheckBox157", u"1");
    s.caption(u"DBCheckBox161", u"1");
    s.caption(u"DBCheckBox165", u"1");
    s.caption(u"DBCheckBox169", u"1");
    s.caption(u"DBCheckBox173", u"1");
    s.caption(u"DBCheckBox177", u"1");
    s.caption(u"DBCheckBox146", u"2");
    s.caption(u"DBCheckBox140", u"2");
    s.caption(u"DBCheckBox150", u"2");
    s.caption(u"DBCheckBox154", u"2");
    s.caption(u"DBCheckBox158", u"2");
    s.caption(u"DBCheckBox162", u"2");
    s.caption(u"DBCheckBox166", u"2");
    s.caption(u"DBCheckBox170", u"2");
    s.caption(u"DBCheckBox174", u"2");
    s.caption(u"DBCheckBox178", u"2");
    s.caption(u"DBCheckBox147", u"3");
    s.caption(u"DBCheckBox141", u"3");
    s.caption(u"DBCheckBox151", u"3");
    s.caption(u"DBCheckBox155", u"3");
    s.caption(u"DBCheckBox159", u"3");
    s.caption(u"DBCheckBox163", u"3");
    s.caption(u"DBCheckBox167", u"3");
    s.caption(u"DBCheckBox171", u"3");
    s.caption(u"DBCheckBox175", u"3");
    s.caption(u"DBCheckBox179", u"3");
    s.caption(u"DBCheckBox148", u"4");
    s.caption(u"DBCheckBox142", u"4");
    s.caption(u"DBCheckBox152", u"4");
    s.caption(u"DBCheckBox156", u"4");
    s.caption(u"DBCheckBox160", u"4");
    s.caption(u"DBCheckBox164", u"4");
    s.caption(u"DBCheckBox168", u"4");
    s.caption(u"DBCheckBox172", u"4");
    s.caption(u"DBCheckBox176", u"4");
    s.caption(u"DBCheckBox180", u"4");
    // Caption and items of DBRadioGroup16 and DBRadioGroup17 are recorded apart: the captions
    // here, the items and the initial selection at the end of this page's block.
    s.caption(u"DBRadioGroup16", u"SENSIBILIDAD");
    s.caption(u"DBRadioGroup17", u"SENSIBILIDAD");
    // DBRadioGroup21 to DBRadioGroup30 get a caption in this data but no item list in either
    // function. EditorItemList therefore returns nullptr for them, and a caller that walks over
    // the radio groups has to allow for that.
    s.caption(u"DBRadioGroup21", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup22", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup23", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup24", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup25", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup26", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup27", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup28", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup29", u"RADIO REPEATERS");
    s.caption(u"DBRadioGroup30", u"RADIO REPEATERS");
    s.caption(u"GroupBox138", u"SENSIBILIDAD");
    s.caption(u"GroupBox137", u"SENSIBILIDAD");
    s.caption(u"GroupBox71", u"CICLOS SWITCH");
    s.caption(u"GroupBox23", u"LED");
    s.caption(u"GroupBox24", u"LED");
    s.caption(u"GroupBox28", u"LED");
    s.caption(u"GroupBox30", u"LED");
    // Ten group boxes share one text. Their numbers run from 143 to 149 with 132, 161 and 162
    // besides, so they cannot be addressed as one range.
    s.caption(u"GroupBox132", u"RADIO REPEATERS");
    s.caption(u"GroupBox143", u"RADIO REPEATERS");
    s.caption(u"GroupBox144", u"RADIO REPEATERS");
    s.caption(u"GroupBox145", u"RADIO REPEATERS");
    s.caption(u"GroupBox146", u"RADIO REPEATERS");
    s.caption(u"GroupBox147", u"RADIO REPEATERS");
    s.caption(u"GroupBox148", u"RADIO REPEATERS");
    s.caption(u"GroupBox149", u"RADIO REPEATERS");
    s.caption(u"GroupBox161", u"RADIO REPEATERS");
    s.caption(u"GroupBox162", u"RADIO REPEATERS");
    s.caption(u"GroupBox34", u"PARTICIONES");
    s.caption(u"GroupBox39", u"PARTICIONES");
    s.caption(u"GroupBox40", u"PARTICIONES");
    s.caption(u"GroupBox48", u"PARTICIONES");
    s.caption(u"GroupBox8", u"PULSO ALARMA");
    s.caption(u"GroupBox51", u"PULSO ALARMA");
    // The sheets of this page are titled by name, like the two on the telephone page. One more
    // sheet, TabSheet44, has its text in designTexts; EditorCaption finds it there because this
    // function records none for it.
    s.caption(u"TabSheet46", u"MANDOS");
    s.caption(u"TabSheet47", u"SIRENA");
    s.caption(u"TabSheet48", u"DISPOSITIVOS");
    s.caption(u"TabSheet49", u"RADIO KEYBOARD");
    s.caption(u"TabSheet50", u"RADIO REPEATER");
    s.caption(u"TabSheet45", u"MHz Zirel");
    // The twelve columns of this grid come from DataSource_RadioDevice. The device grids after it
    // use another source, which has no battery, signal or supervision column here but a radio code
    // in _ID_Radio instead.
    s.column(u"DBGrid46", 0, u"DataSource_RadioDevice", u"_ID", u"N°");
    s.column(u"DBGrid46", 1, u"DataSource_RadioDevice", u"_ExpNum", u"Exp. N°");
    s.column(u"DBGrid46", 2, u"DataSource_RadioDevice", u"_Nome", u"NOMBRE");
    s.column(u"DBGrid46", 3, u"DataSource_RadioDevice", u"_NomeDevice", u"TIPO");
    s.column(u"DBGrid46", 4, u"DataSource_RadioDevice", u"_Batt", u"BATERÍA.");
    s.column(u"DBGrid46", 5, u"DataSource_RadioDevice", u"_Segnale", u"SEÑAL");
    s.column(u"DBGrid46", 6, u"DataSource_RadioDevice", u"_Supervisione", u"SUPERVISION");
    // Five columns with the same title, for the fields _Input1 to _Input5 in columns 7 to 11. The
    // title cannot tell them apart; use the index or the field, where input n is in column n + 6.
    s.column(u"DBGrid46", 7, u"DataSource_RadioDevice", u"_Input1", u"ENLACE ZONAS");
    s.column(u"DBGrid46", 8, u"DataSource_RadioDevice", u"_Input2", u"ENLACE ZONAS");
    s.column(u"DBGrid46", 9, u"DataSource_RadioDevice", u"_Input3", u"ENLACE ZONAS");
    s.column(u"DBGrid46", 10, u"DataSource_RadioDevice", u"_Input4", u"ENLACE ZONAS");
    s.column(u"DBGrid46", 11, u"DataSource_RadioDevice", u"_Input5", u"ENLACE ZONAS");
    // Five grids, DBGrid9, DBGrid47, DBGrid48, DBGrid8 and DBGrid50, show this one data source and
    // start with the same five fields under the same titles. A change to one of these common
    // columns usually concerns the five blocks together.
    s.column(u"DBGrid9", 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(u"DBGrid9", 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(u"DBGrid9", 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(u"DBGrid9", 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(u"DBGrid9", 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    s.column(u"DBGrid47", 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(u"DBGrid47", 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(u"DBGrid47", 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(u"DBGrid47", 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(u"DBGrid47", 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    s.column(u"DBGrid48", 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(u"DBGrid48", 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(u"DBGrid48", 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(u"DBGrid48", 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(u"DBGrid48", 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    // Of the five grids on this source, this is the one with zone links. There are three, in
    // columns 5 to 7, where DBGrid46 has five.
    s.column(u"DBGrid48", 5, u"DataSource_RadioDeviceZirel", u"_Input1", u"ENLACE ZONAS");
    s.column(u"DBGrid48", 6, u"DataSource_RadioDeviceZirel", u"_Input2", u"ENLACE ZONAS");
    s.column(u"DBGrid48", 7, u"DataSource_RadioDeviceZirel", u"_Input3", u"ENLACE ZONAS");
    // No _ID column here either: the partition's name is in column 0 and scenario n in column n,
    // so _Scenary4 is in column 4.
    s.column(u"DBGrid49", 0, u"DataSource_Scenary", u"_Nome", u"PARTICIONES");
    s.column(u"DBGrid49", 1, u"DataSource_Scenary", u"_Scenary1", u"SCENARIO#1");
    s.column(u"DBGrid49", 2, u"DataSource_Scenary", u"_Scenary2", u"SCENARIO#2");
    s.column(u"DBGrid49", 3, u"DataSource_Scenary", u"_Scenary3", u"SCENARIO#3");
    s.column(u"DBGrid49", 4, u"DataSource_Scenary", u"_Scenary4", u"SCENARIO#4");
    s.column(u"DBGrid8", 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(u"DBGrid8", 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(u"DBGrid8", 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(u"DBGrid8", 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(u"DBGrid8", 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    s.column(u"DBGrid50", 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(u"DBGrid50", 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(u"DBGrid50", 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(u"DBGrid50", 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(u"DBGrid50", 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    // Five drop-downs write the same field, _NomeDevice, each with its own choice of device names.
    // The list has to be looked up by the control's name: a search by data source and field would
    // find five lists and could not tell which one fits. The names are stored texts as well, so
    // they must be kept letter for letter.
    s.items(u"DBComboBoxWirelessZirel_Telecomandi", u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Wibra-B"});
    s.items(u"DBComboBoxWirelessZirel_Sirene", u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Qerrit-B"});
    s.items(u"DBComboBoxWirelessZirel_Device", u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Marlo-B", u"Pesket-B", u"Tundel-B", u"Tundel-BX", u"Grenlow-B", u"Halvet-B", u"Okrin-B"});
    s.items(u"DBComboBoxWirelessZirel_Keyboard", u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Vashti-B"});
    s.items(u"DBComboBoxWirelessZirel_Ripetitori", u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Dassock-B"});
    // DBRadioGroup16 and DBRadioGroup17 are two controls for one field, _RemCrt_Sensibility, and
    // hold the same items in the same order. Keep both lists alike; otherwise a value chosen in
    // one could be unknown to the other.
    s.items(u"DBRadioGroup16", u"DataSource_RadioDeviceZirel", u"_RemCrt_Sensibility", {u"ALTA", u"MEDIA", u"BAJA"});
    // Item 1 is "MEDIA", so the group starts in the middle position, not on the first item.
    s.itemIndex(u"DBRadioGroup16", 1);
    s.items(u"DBRadioGroup17", u"DataSource_RadioDeviceZirel", u"_RemCrt_Sensibility", {u"ALTA", u"MEDIA", u"BAJA"});
    s.itemIndex(u"DBRadioGroup17", 1);
    // The four OUT groups offer four choices, the last of them "--". The control numbers do not
    // run with the field numbers: OUT1 to OUT4 belong to the groups 8, 9, 13 and 15. Take the
    // pairing from these lines and not from the numbers.
    s.items(u"DBRadioGroup8", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_OUT1", {u"OFF", u"ON", u"ON/OFF", u"--"});
    s.itemIndex(u"DBRadioGroup8", 1);
    s.items(u"DBRadioGroup9", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_OUT2", {u"OFF", u"ON", u"ON/OFF", u"--"});
    s.itemIndex(u"DBRadioGroup9", 1);
    s.items(u"DBRadioGroup13", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_OUT3", {u"OFF", u"ON", u"ON/OFF", u"--"});
    s.itemIndex(u"DBRadioGroup13", 1);
    s.items(u"DBRadioGroup15", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_OUT4", {u"OFF", u"ON", u"ON/OFF", u"--"});
    s.itemIndex(u"DBRadioGroup15", 1);
    // The four PRG groups have three choices, without the "--" of the OUT groups, so item 3 exists
    // in an OUT group but not here. PRG1 to PRG4 belong to the groups 10, 11, 12 and 14. Like the
    // OUT groups they start on item 1, "ON".
    s.items(u"DBRadioGroup10", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_PRG1", {u"OFF", u"ON", u"ON/OFF"});
    s.itemIndex(u"DBRadioGroup10", 1);
    s.items(u"DBRadioGroup11", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_PRG2", {u"OFF", u"ON", u"ON/OFF"});
    s.itemIndex(u"DBRadioGroup11", 1);
    s.items(u"DBRadioGroup12", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_PRG3", {u"OFF", u"ON", u"ON/OFF"});
    s.itemIndex(u"DBRadioGroup12", 1);
    s.items(u"DBRadioGroup14", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_PRG4", {u"OFF", u"ON", u"ON/OFF"});
    s.itemIndex(u"DBRadioGroup14", 1);
    // Page 9 (TabSheet11)
    s.column(u"DBGrid32", 0, u"DataSource_Eventi_Sistema", u"_ID", u"ID");
    // The titles from here to column 9 come from the array EventPhoneTitles, whose element k goes
    // to column k + 1. Element 0 is the title of the name column and elements 1 to 8 belong to the
    // telephones: _Tel3 is in column 4 and takes element 3. The array must therefore keep at least
    // nine elements in this order.
    s.column(u"DBGrid32", 1, u"DataSource_Eventi_Sistema", u"_Nome", EventPhoneTitles[0]);
    s.column(u"DBGrid32", 2, u"DataSource_Eventi_Sistema", u"_Tel1", EventPhoneTitles[1]);
    s.column(u"DBGrid32", 3, u"DataSource_Eventi_Sistema", u"_Tel2", EventPhoneTitles[2]);
    s.column(u"DBGrid32", 4, u"DataSource_Eventi_Sistema", u"_Tel3", EventPhoneTitles[3]);
    s.column(u"DBGrid32", 5, u"DataSource_Eventi_Sistema", u"_Tel4", EventPhoneTitles[4]);
    s.column(u"DBGrid32", 6, u"DataSource_Eventi_Sistema", u"_Tel5", EventPhoneTitles[5]);
    s.column(u"DBGrid32", 7, u"DataSource_Eventi_Sistema", u"_Tel6", EventPhoneTitles[6]);
    s.column(u"DBGrid32", 8, u"DataSource_Eventi_Sistema", u"_Tel7", EventPhoneTitles[7]);
    s.column(u"DBGrid32", 9, u"DataSource_Eventi_Sistema", u"_Tel8", EventPhoneTitles[8]);
    // The same texts as DBComboBox2 on the zones page, again without data source and field.
    s.items(u"DBComboBox38", CallTypeTexts);
    // Page 10 (TabSheet12)
    s.tab(u"PageControl_FPT", 0, u"PARÁMETROS LINEA TELEFONICA");
    // Five tabs, numbered 0 to 4 within PageControl_FPT.
    s.tab(u"PageControl_FPT", 1, u"EVENTOS CID");
    s.tab(u"PageControl_FPT", 2, u"CODIGO 4+2");
    s.tab(u"PageControl_FPT", 3, u"PARAMETROS DE RED");
    s.tab(u"PageControl_FPT", 4, u"PARAMETROS DEL SISTEMA");
    s.caption(u"GroupBox75", u"IP-DOMINIO/PUERTO");
    s.caption(u"GroupBox127", u"Corvane LIFE TEST MONITOR");
    s.caption(u"GroupBox128", u"PHONE NUM. (SMS BACKUP)");
    s.caption(u"GroupBox104", u"PARAMETROS DE LLAMADA");
    s.caption(u"GroupBox111", u"AMPLITUD DTMF EN GSM");
    s.caption(u"GroupBox113", u"MAX INTENTOS");
    s.caption(u"GroupBox114", u"RESTAURACIÓN ZONA");
    s.caption(u"GroupBox129", u"RESTAURACIÓN ZONA RETARDADA");
    s.caption(u"GroupBox49", u"CMS PARAMETERS");
    s.caption(u"GroupBox22", u"(USUARIOS)");
    s.caption(u"GroupBox16", u"(ZONAS)");
    s.caption(u"GroupBox25", u"(EVENTOS)");
    // Label22 and Label26 have the same text, as do Label23 and Label27. The records stay apart
    // through the object name, so each label needs its own line.
    s.caption(u"Label22", u"IP:");
    s.caption(u"Label26", u"IP:");
    s.caption(u"Label23", u"PUERTO:");
    s.caption(u"Label27", u"PUERTO:");
    s.caption(u"Label24", u"IP:(Backup)");
    s.caption(u"Label25", u"PUERTO:(Backup)");
    s.caption(u"Label28", u"ID:");
    s.caption(u"Label29", u"INTERVALO(Min.):");
    s.caption(u"Label30", u"TIEMPO DE SESION(Sec.):");
    s.caption(u"Label31", u"N°:");
    // The labels of the partition identifiers are numbered in step with the partitions: partition
    // n has the label n + 31, from Label32 for partition 1 to Label39 for partition 8.
    s.caption(u"Label32", u"ID PARTICION 1");
    s.caption(u"Label33", u"ID PARTICION 2");
    s.caption(u"Label34", u"ID PARTICION 3");
    s.caption(u"Label35", u"ID PARTICION 4");
    s.caption(u"Label36", u"ID PARTICION 5");
    s.caption(u"Label37", u"ID PARTICION 6");
    s.caption(u"Label38", u"ID PARTICION 7");
    s.caption(u"Label39", u"ID PARTICION 8");
    s.column(u"DBGrid30", 0, u"DataSource_ContactID", u"_ID", u"N°");
    s.column(u"DBGrid30", 1, u"DataSource_ContactID", u"_Nome", u"ETIQUETA");
    s.column(u"DBGrid30", 2, u"DataSource_ContactID", u"_PrefixPSTN", u"Prefijo PSTN");
    s.column(u"DBGrid30", 3, u"DataSource_ContactID", u"_PrefixGSM", u"Prefijo GSM");
    s.column(u"DBGrid30", 4, u"DataSource_ContactID", u"_Tel", u"NUMERO");
    // The field _FPT_Cod is the column this grid has beyond the first five, which it shares with
    // DBGrid3. Its three choices are given to DBComboBox43 in designTexts under the same data
    // source and field.
    s.column(u"DBGrid30", 5, u"DataSource_ContactID", u"_FPT_Cod", u"CODIFY");
    s.column(u"DBGrid31", 0, u"DataSource_ContactID_Eventi", u"_ID", u"N°");
    s.column(u"DBGrid31", 1, u"DataSource_ContactID_Eventi", u"_Nome", u"EVENTO");
    // The code is stored as text; its choices are the numbers 100 to 999, which designTexts gives
    // to DBComboBox45. The title ends with a space that is part of the text.
    s.column(u"DBGrid31", 2, u"DataSource_ContactID_Eventi", u"_CodiceIDC", u"CODIGO CID ");
    // The code column moves the telephones one place to the right compared with DBGrid32:
    // telephone n is in column n + 2 here, so _Tel1 is in column 3 and _Tel8 in column 10.
    s.column(u"DBGrid31", 3, u"DataSource_ContactID_Eventi", u"_Tel1", u"TELEFONO 1");
    s.column(u"DBGrid31", 4, u"DataSource_ContactID_Eventi", u"_Tel2", u"TELEFONO 2");
    s.column(u"DBGrid31", 5, u"DataSource_ContactID_Eventi", u"_Tel3", u"TELEFONO 3");
    s.column(u"DBGrid31", 6, u"DataSource_ContactID_Eventi", u"_Tel4", u"TELEFONO 4");
    s.column(u"DBGrid31", 7, u"DataSource_ContactID_Eventi", u"_Tel5", u"TELEFONO 5");
    s.column(u"DBGrid31", 8, u"DataSource_ContactID_Eventi", u"_Tel6", u"TELEFONO 6");
    s.column(u"DBGrid31", 9, u"DataSource_ContactID_Eventi", u"_Tel7", u"TELEFONO 7");
    s.column(u"DBGrid31", 10, u"DataSource_ContactID_Eventi", u"_Tel8", u"TELEFONO 8");
    // DBGrid39 and DBGrid2 show the users and the zones once more, from the same data sources as
    // their own pages, but with the _FPT_ fields, which the grids there leave out. Column 1 is
    // titled in the singular here, USUARIO and ZONA.
    s.column(u"DBGrid39", 0, u"DataSource_Utenti", u"_ID", u"N°");
    s.column(u"DBGrid39", 1, u"DataSource_Utenti", u"_Nome", u"USUARIO");
    s.column(u"DBGrid39", 2, u"DataSource_Utenti", u"_FPT_Ins", u"ARMADO");
    s.column(u"DBGrid39", 3, u"DataSource_Utenti", u"_FPT_Dis", u"DESARMADO");
    s.column(u"DBGrid2", 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(u"DBGrid2", 1, u"DataSource_Ingressi", u"_Nome", u"ZONA");
    s.column(u"DBGrid2", 2, u"DataSource_Ingressi", u"_FPT_AllZona", u"ALARMA");
    s.column(u"DBGrid2", 3, u"DataSource_Ingressi", u"_FPT_RipAllZona", u"RESTAURACIÓN");
    s.column(u"DBGrid2", 4, u"DataSource_Ingressi", u"_FPT_CodEscZona", u"BYPASS");
    s.column(u"DBGrid40", 0, u"DataSource_FPT", u"_ID", u"N°");
    s.column(u"DBGrid40", 1, u"DataSource_FPT", u"_Nome", u"EVENTO");
    // The choices for _Code come from DBComboBox12 in designTexts: the 256 two-digit texts "00" to
    // "FF".
    s.column(u"DBGrid40", 2, u"DataSource_FPT", u"_Code", u"CODIGO");
    // Page 11 (TabSheet13)
    s.caption(u"GroupBox82", u"TEMPORIZADORES");
    s.caption(u"GroupBox83", u"DIAS");
    s.caption(u"GroupBox118", u"ALERTA TIEMPO");
    s.caption(u"GroupBox90", u"FECHA DE EXCLUSIÓN (DD/MM)");
    s.column(u"DBGrid33", 0, u"DataSource_Time_Day", u"_ID", u"N°");
    s.column(u"DBGrid33", 1, u"DataSource_Time_Day", u"_Nome", u"DIA");
    s.column(u"DBGrid34", 0, u"DataSource_Time_Timers", u"_ID", u"N°");
    s.column(u"DBGrid34", 1, u"DataSource_Time_Timers", u"_Nome", u"TEMPORIZADOR");
    s.column(u"DBGrid34", 2, u"DataSource_Time_Timers", u"_Ora", u"HORA");
    // The eight exclusion fields in columns 3 to 10 have a single space as title. The space is not
    // idle: the width of these columns is worked out below from the length of the title, and one
    // character is what makes them narrow.
    s.column(u"DBGrid34", 3, u"DataSource_Time_Timers", u"_DataEscusione1", u" ");
    s.column(u"DBGrid34", 4, u"DataSource_Time_Timers", u"_DataEscusione2", u" ");
    s.column(u"DBGrid34", 5, u"DataSource_Time_Timers", u"_DataEscusione3", u" ");
    s.column(u"DBGrid34", 6, u"DataSource_Time_Timers", u"_DataEscusione4", u" ");
    s.column(u"DBGrid34", 7, u"DataSource_Time_Timers", u"_DataEscusione5", u" ");
    s.column(u"DBGrid34", 8, u"DataSource_Time_Timers", u"_DataEscusione6", u" ");
    s.column(u"DBGrid34", 9, u"DataSource_Time_Timers", u"_DataEscusione7", u" ");
    s.column(u"DBGrid34", 10, u"DataSource_Time_Timers", u"_DataEscusione8", u" ");
    // Appends a ColumnWidth record for each title of DBGrid34 recorded so far with an index from 3
    // to 10, both ends included: eight records. Each title is one space long, so each width is 4 *
    // 1 = 4 pixels; a title of five letters would give 20. The call has to stay after the titles,
    // because columns recorded later get no width.
    s.columnWidthsFromTitles(u"DBGrid34", 3, 10, 4);
    s.column(u"DBGrid36", 0, u"DataSource_Time_Utenti", u"_ID", u"N°");
    s.column(u"DBGrid36", 1, u"DataSource_Time_Utenti", u"_Nome", u"USUARIO");
    // DBGrid36, DBGrid37 and DBGrid38 have the same layout for users, partitions and outputs, each
    // with its own data source. The choices for the three _OnOff columns are recorded at the end
    // of this page's block.
    s.column(u"DBGrid36", 2, u"DataSource_Time_Utenti", u"_OnOff", u"ACCIÓN");
    s.column(u"DBGrid37", 0, u"DataSource_Time_Parziali", u"_ID", u"N°");
    s.column(u"DBGrid37", 1, u"DataSource_Time_Parziali", u"_Nome", u"PARTICIONES");
    s.column(u"DBGrid37", 2, u"DataSource_Time_Parziali", u"_OnOff", u"ACCIÓN");
    s.column(u"DBGrid38", 0, u"DataSource_Time_Uscite", u"_ID", u"N°");
    s.column(u"DBGrid38", 1, u"DataSource_Time_Uscite", u"_Nome", u"SALIDAS");
    s.column(u"DBGrid38", 2, u"DataSource_Time_Uscite", u"_OnOff", u"ACCIÓN");
    s.column(u"DBGrid35", 0, u"DataSource_Time_Esclusione_Data", u"_ID", u"N°");
    s.column(u"DBGrid35", 1, u"DataSource_Time_Esclusione_Data", u"_Nome", u"Exclusion");
    // The day and month order of both dates is told to the user by the titles alone, here and in
    // the caption of GroupBox90; the records hold no rule about the format.
    s.column(u"DBGrid35", 2, u"DataSource_Time_Esclusione_Data", u"_Data1", u"FECHA INICIO(DD/MM)");
    s.column(u"DBGrid35", 3, u"DataSource_Time_Esclusione_Data", u"_Data2", u"FECHA FIN(DD/MM)");
    s.items(u"DBComboBox13", u"DataSource_Time_Utenti", u"_OnOff", EnableStateTexts);
    // The partitions and the outputs take EnableStateTextsAlt, the users above take
    // EnableStateTexts. They are separate arrays, so a change to one does not reach the other
    // drop-downs.
    s.items(u"DBComboBox60", u"DataSource_Time_Parziali", u"_OnOff", EnableStateTextsAlt);
    s.items(u"DBComboBox61", u"DataSource_Time_Uscite", u"_OnOff", EnableStateTextsAlt);
    // Page 12 (TabSheet14)
    s.caption(u"GroupBox91", u"FALLA DE VAC");
    s.caption(u"GroupBox92", u"BATERÍA");
    s.caption(u"GroupBox93", u"TAMPER");
    s.caption(u"GroupBox95", u"TAMPER LINEA");
    s.caption(u"GroupBox96", u"TAMPER PERIFERICO");
    s.caption(u"GroupBox97", u"FALLA SEÑAL GSM");
    s.caption(u"GroupBox55", u"FALLA LINEA TELEFONICA");
    s.caption(u"GroupBox119", u"FALLA DE INTERCONEXION");
    s.caption(u"GroupBox102", u"ARMADO BLOQUEADO POR INACTIVIDAD INALÁMBRICA");
    // Page 14 (TabSheet22)
    s.caption(u"GroupBox45", u"LLAMAD DE VOZ");
    // The blocks go from page 12 to page 14: this function records the tab title of page 13 and
    // has no block for it.
    s.caption(u"GroupBox36", u"VERIFICA TONO DIAL");
    s.caption(u"GroupBox56", u"CONTROL DE LINEA");
    s.caption(u"GroupBox105", u"AMPLITUD DTMF EN PSTN");
    s.caption(u"GroupBox46", u"ADEMCO CALL");
    s.caption(u"GroupBox47", u"VERIFICAR RINGBACK");
    s.caption(u"GroupBox52", u"PAUSA RINGBACK");
    s.caption(u"GroupBox80", u"SKYP RESPUESTA MAQUINA");
    s.caption(u"Label43", u"Esperando marcación");
    // DBComboBox4 and DBComboBox8 get the same list for two fields, the priority for voice calls
    // and the one for Contact ID calls.
    s.items(u"DBComboBox4", u"DataSource_Tremavo", u"_PSTN_VoicePriority", CommModeTexts);
    s.items(u"DBComboBox8", u"DataSource_Tremavo", u"_PSTN_ContactIdPriority", CommModeTexts);
    // Page 15 (TabSheet31)
    s.column(u"DBGrid1", 0, u"DataSource_Log", u"_ColorEvent", u" ");
    // Column 0 shows _ColorEvent under a title of one space, which moves the number to column 1.
    // No width is recorded for it: columnWidthsFromTitles is called for DBGrid34 alone.
    s.column(u"DBGrid1", 1, u"DataSource_Log", u"_ID", u"N°");
    s.column(u"DBGrid1", 2, u"DataSource_Log", u"_Categoria1", u"TIPO DE EVENTO");
    s.column(u"DBGrid1", 3, u"DataSource_Log", u"_IDEvento1", u"DESCRIPCIÓN DEL EVENTO");
    s.column(u"DBGrid1", 4, u"DataSource_Log", u"_Arg1", u"OBJECTO");
    // The one column whose title depends on the running program. The record holds "FECHA/HORA" and
    // a flag, and a visitor gets the title with the separator that applies at that moment, for
    // example FECHA-HORA. Recording it with column() would fix the slash for good.
    s.dateTimeColumn(u"DBGrid1", 5, u"DataSource_Log", u"_DataOra1");
    s.column(u"DBGrid1", 6, u"DataSource_Log", u"_Reading1", u"LEIDO");
    // Recorded without data source and field, so the list can be found by the name ComboBox1 but
    // not through a field.
    s.items(u"ComboBox1", EventLogTexts);
    // Page 16 (TabSheet27)
    s.caption(u"DBCheckBox50", u"HABILITAR SERVICIO CLOUD");
    s.caption(u"DBCheckBox14", u"ARMADO");
    s.caption(u"DBCheckBox15", u"USUARIOS");
    s.caption(u"DBCheckBox18", u"ALARMAS");
    s.caption(u"GroupBox120", u"IDENTIFICACIÓN");
    s.caption(u"GroupBox121", u"CONFIGURACION LAN");
    s.caption(u"GroupBox122", u"CLOUD");
    s.caption(u"GroupBox115", u"NOTIFICACION");
    s.caption(u"GroupBox72", u"CONFIGURACION GPRS");
    // The labels of this page are not numbered in one run. Label8, Label15 and Label20 lie between
    // them by number, but their texts are recorded under page 5, so a range of label numbers does
    // not stand for a page.
    s.caption(u"Label1", u"ID USUARIO");
    s.caption(u"Label5", u"CONTRASEÑA");
    s.caption(u"Label40", u"NOMBRE DEL SISTEMA");
    s.caption(u"Label6", u"Direccion IP");
    s.caption(u"Label9", u"Mascara de Red");
    s.caption(u"Label10", u"Gateway");
    s.caption(u"Label11", u"DNS1");
    s.caption(u"Label12", u"DNS2");
    s.caption(u"Label13", u"DOMINIO");
    s.caption(u"Label14", u"URL1");
    s.caption(u"Label16", u"URL2");
    s.caption(u"Label17", u"URL3");
    s.caption(u"Label18", u"APN");
    s.caption(u"Label19", u"Nombre Usuario");
    s.caption(u"Label21", u"Contraseña");
    // GroupBox116 has the same text in designTexts. The two are different controls, and a change
    // to one leaves the other as it is.
    s.caption(u"Label49", u"NETWORK SETUP");
    // Page 17 (TabSheet28)
    s.caption(u"TabSheet28", u"EDICION DE TEXTO");
    s.column(u"DBGrid43", 0, u"DataSource_Messaggi", u"_Messaggio", u"ETIQUETA");
    // Page 18 (TabSheet43)
    s.caption(u"GroupBox117", u"PRIORIDAD");
    // Four groups, one for each priority place, offer the same five choices. The places 1 to 4
    // belong to the groups 3, 5, 6 and 7; DBRadioGroup4 lies between them by number but belongs to
    // page 5. Their captions "#1" to "#4" come from designTexts.
    s.items(u"DBRadioGroup3", u"DataSource_Tremavo", u"_Net_Priority1", {u"NINGUNO", u"PSTN", u"GSM", u"2G/3G", u"LAN"});
    // The first place starts on item 1, "PSTN"; the other three start on item 0, "NINGUNO". At the
    // start one path is chosen and no fallback after it.
    s.itemIndex(u"DBRadioGroup3", 1);
    s.items(u"DBRadioGroup5", u"DataSource_Tremavo", u"_Net_Priority2", {u"NINGUNO", u"PSTN", u"GSM", u"2G/3G", u"LAN"});
    s.itemIndex(u"DBRadioGroup5", 0);
    s.items(u"DBRadioGroup6", u"DataSource_Tremavo", u"_Net_Priority3", {u"NINGUNO", u"PSTN", u"GSM", u"2G/3G", u"LAN"});
    s.itemIndex(u"DBRadioGroup6", 0);
    s.items(u"DBRadioGroup7", u"DataSource_Tremavo", u"_Net_Priority4", {u"NINGUNO", u"PSTN", u"GSM", u"2G/3G", u"LAN"});
    s.itemIndex(u"DBRadioGroup7", 0);
}

// Records the texts that come from the window's design. They are visited through
// forEachDesignText, apart from those of spanishCaptions, and serve the lookups as a second
// choice: EditorCaption reads them when the other function has no text of that kind for the
// control. An item list recorded for the same control in both functions would be taken from
// spanishCaptions; as the data stands, no control has one in both.
void designTexts(CaptionSink &s)
{
    // Texts the caption routine leaves as the design gives them.
    s.caption(u"DBCheckBox35", u"OFF");
    // Thirty check boxes have the text "OFF". Their numbers are mixed with those of boxes that
    // spanishCaptions names, such as DBCheckBox14, DBCheckBox15 and DBCheckBox18, so the set is
    // given by these lines and not by a range.
    s.caption(u"DBCheckBox16", u"OFF");
    s.caption(u"DBCheckBox38", u"OFF");
    s.caption(u"DBCheckBox6", u"OFF");
    s.caption(u"DBCheckBox34", u"OFF");
    s.caption(u"DBCheckBox17", u"OFF");
    s.caption(u"DBCheckBox19", u"OFF");
    s.caption(u"DBCheckBox39", u"OFF");
    s.caption(u"DBCheckBox11", u"OFF");
    s.caption(u"DBCheckBox10", u"OFF");
    s.caption(u"DBCheckBox37", u"OFF");
    s.caption(u"DBCheckBox36", u"OFF");
    s.caption(u"DBCheckBox40", u"OFF");
    s.caption(u"DBCheckBox2", u"OFF");
    s.caption(u"DBCheckBox1", u"OFF");
    s.caption(u"DBCheckBox9", u"OFF");
    s.caption(u"DBCheckBox42", u"OFF");
    s.caption(u"DBCheckBox43", u"OFF");
    s.caption(u"DBCheckBox47", u"OFF");
    s.caption(u"DBCheckBox7", u"OFF");
    s.caption(u"DBCheckBox107", u"OFF");
    s.caption(u"DBCheckBox12", u"OFF");
    s.caption(u"DBCheckBox46", u"OFF");
    s.caption(u"DBCheckBox45", u"OFF");
    s.caption(u"DBCheckBox44", u"OFF");
    s.caption(u"DBCheckBox8", u"OFF");
    s.caption(u"DBCheckBox4", u"OFF");
    s.caption(u"DBCheckBox3", u"OFF");
    s.caption(u"DBCheckBox5", u"OFF");
    s.caption(u"DBCheckBox20", u"OFF");
    // An example of the fallback: spanishCaptions has no record for Label2, so EditorCaption
    // returns this row of dashes.
    s.caption(u"Label2", u"----------");
    s.caption(u"TabSheet44", u"433 Mhz");
    s.caption(u"DBCheckBox102", u"LED");
    s.caption(u"DBCheckBox103", u"LED");
    s.caption(u"DBCheckBox110", u"LED");
    s.caption(u"GroupBox33", u"OUTPUT");
    s.caption(u"GroupBox59", u"OUTPUT");
    s.caption(u"GroupBox32", u"OUTPUT");
    s.caption(u"GroupBox42", u"OUTPUT");
    s.caption(u"DBCheckBox69", u"1");
    // Four sets of eight boxes, numbered 1 to 8, are recorded by digit, four boxes per digit.
    // Three of the sets have consecutive numbers, starting at DBCheckBox53, DBCheckBox61 and
    // DBCheckBox69: in the first, digit n is the box n + 52.
    s.caption(u"DBCheckBox77", u"1");
    s.caption(u"DBCheckBox53", u"1");
    s.caption(u"DBCheckBox61", u"1");
    s.caption(u"DBCheckBox70", u"2");
    s.caption(u"DBCheckBox78", u"2");
    s.caption(u"DBCheckBox54", u"2");
    s.caption(u"DBCheckBox62", u"2");
    s.caption(u"DBCheckBox71", u"3");
    s.caption(u"DBCheckBox79", u"3");
    s.caption(u"DBCheckBox55", u"3");
    s.caption(u"DBCheckBox63", u"3");
    s.caption(u"DBCheckBox72", u"4");
    s.caption(u"DBCheckBox80", u"4");
    s.caption(u"DBCheckBox56", u"4");
    s.caption(u"DBCheckBox64", u"4");
    s.caption(u"DBCheckBox73", u"5");
    s.caption(u"DBCheckBox81", u"5");
    s.caption(u"DBCheckBox57", u"5");
    s.caption(u"DBCheckBox65", u"5");
    s.caption(u"DBCheckBox74", u"6");
    // The set starting at DBCheckBox77 leaves out one number: 81 has the digit 5 and 83 the digit
    // 6. DBCheckBox82 is a box of another page and gets its text in spanishCaptions. From digit 6
    // on, the box number in this set is therefore n + 77, not n + 76.
    s.caption(u"DBCheckBox83", u"6");
    s.caption(u"DBCheckBox58", u"6");
    s.caption(u"DBCheckBox66", u"6");
    s.caption(u"DBCheckBox75", u"7");
    s.caption(u"DBCheckBox84", u"7");
    s.caption(u"DBCheckBox59", u"7");
    s.caption(u"DBCheckBox67", u"7");
    s.caption(u"DBCheckBox76", u"8");
    s.caption(u"DBCheckBox85", u"8");
    s.caption(u"DBCheckBox60", u"8");
    s.caption(u"DBCheckBox68", u"8");
    s.caption(u"GroupBox160", u"ID IMPIANTO");
    s.caption(u"GroupBox29", u"PSTN ON/OFF");
    s.caption(u"GroupBox116", u"NETWORK SETUP");
    s.caption(u"Label41", u"PORT");
    s.caption(u"Label42", u"URL");
    // The captions in this stretch belong to controls spread over several pages; they stand
    // together because spanishCaptions leaves them alone, not because they form a group in the
    // window.
    s.caption(u"DBCheckBox13", u"DHCP");
    s.caption(u"Label50", u"TOKEN");

    // Window, menus and command tooltips.
    s.caption(u"Exit1", u"Exit");
    // The menu captions Exit, Setup and Debug have no counterpart in spanishCaptions, so they are
    // what the lookup returns for these names.
    s.caption(u"SetUpCOM1", u"Setup");
    s.caption(u"Debug1", u"Debug");
    // Tooltips have a kind of their own, so an action can have a Caption and a Hint record side by
    // side. EditorCaption looks for Caption unless told otherwise, so pass CaptionKind::Hint to
    // read these. spanishCaptions records no hints, which makes this block the one source of
    // tooltips.
    s.hint(u"Action1", u"DATOS");
    s.hint(u"Action20", u"Guardar");
    s.hint(u"Action18", u"Actualizar");
    s.hint(u"Action8", u"Aplicar");
    // Action5 and Action6 are the receive-all and send-all actions of the EditorAction
    // enumeration, so these two tooltips must stay with these numbers.
    s.hint(u"Action5", u"OBTENER TODO");
    s.hint(u"Action6", u"ENVIAR TODO");
    s.hint(u"Action4", u"CONECTANDO");
    s.hint(u"Action7", u"SALIR");
    s.caption(u"GroupBox110", u"CLOUD MANAGEMENT");
    // The one initial text of an edit box in both functions, recorded with the kind Text. The
    // value is a string, not a number; whoever reads it has to convert it.
    s.text(u"Edit3", u"443");

    // Parameter pages.
    s.items(u"DBRadioGroup1", u"DataSource_ParVari", u"_Lunghezza_codici", {u"xxxxxx", u"xxxx"});
    // DecimalTexts includes both ends, so this list has 241 items. Because it starts at 0, an
    // item's position equals its number: item 30 is "30". The same holds for the other lists here
    // that start at 0.
    s.items(u"DBComboBox34", u"DataSource_ParVari", u"_TempoTentativiChiamate", DecimalTexts(0, 240));
    s.items(u"DBComboBox35", u"DataSource_ParVari", u"_NumTentativiChiamate", DecimalTexts(0, 9));
    s.items(u"DBComboBox36", u"DataSource_ParVari", u"_RipetizioneMessaggio", DecimalTexts(0, 9));
    s.items(u"DBComboBox37", u"DataSource_ParVari", u"_AttesaRisposta", DecimalTexts(0, 60));
    s.items(u"DBComboBox17", u"DataSource_ParVari", u"_TempoSirena", DecimalTexts(0, 240));
    s.items(u"DBComboBox16", u"DataSource_ParVari", u"_CicliSirena", DecimalTexts(0, 32));
    s.items(u"DBComboBox15", u"DataSource_ParVari", u"_PausaSirena", DecimalTexts(0, 240));
    // The argument is the number of items, not the last value. 21 items count tenths of a second
    // from 0 to 20, so the list starts with "0" and "100 msec." and ends with "2 Sec.".
    s.items(u"DBComboBox39", u"DataSource_ParVari", u"_Sqk_Time", TenthsOfSecondTexts(21));
    s.items(u"DBComboBox23", u"DataSource_ParVari", u"_CicliAutoesc", DecimalTexts(0, 10));
    s.items(u"DBComboBox22", u"DataSource_ParVari", u"_TimeNo220", DecimalTexts(0, 240));
    // The start time and the interval of the life test are spread over five fields: hour and
    // minute of the start here, then days, hours and minutes. The hour lists end at 23 and the
    // minute lists at 59, while the days go up to 10.
    s.items(u"DBComboBox19", u"DataSource_ParVari", u"_LifeTestHourStart", DecimalTexts(0, 23));
    s.items(u"DBComboBox51", u"DataSource_ParVari", u"_LifeTestMinStart", DecimalTexts(0, 59));
    s.items(u"DBComboBox48", u"DataSource_ParVari", u"_LifeTestDay", DecimalTexts(0, 10));
    s.items(u"DBComboBox49", u"DataSource_ParVari", u"_LifeTestHour", DecimalTexts(0, 23));
    s.items(u"DBComboBox50", u"DataSource_ParVari", u"_LifeTesMin", DecimalTexts(0, 59));
    s.items(u"DBComboBox20", u"DataSource_ParVari", u"_SquilliRisposta", DecimalTexts(0, 10));
    s.items(u"DBComboBox21", u"DataSource_ParVari", u"_DelayEventi", DecimalTexts(0, 240));
    // This list starts at 20, so position and number differ: item 0 is "20", item 40 is "60", and
    // the number is the position plus 20. Code that takes the position for the value would be off
    // by 20. Selecting by text avoids that.
    s.items(u"DBComboBox33", u"DataSource_Tremavo", u"_Net_GPRS_Session_Timeout", DecimalTexts(20, 60));
    s.items(u"DBRadioGroup18", u"DataSource_Tremavo", u"_Net_ADEMCO_Codifica", {u"IT GPRS RX", u"DC 09 CID", u"DC 09 SIA"});
    // Two groups with the same pair of choices, one for each of the two IP entries: DBRadioGroup19
    // for _Net_GPRS_IP1Proto and DBRadioGroup20 for _Net_GPRS_IP2Proto.
    s.items(u"DBRadioGroup19", u"DataSource_Tremavo", u"_Net_GPRS_IP1Proto", {u"TCP", u"UDP"});
    s.items(u"DBRadioGroup20", u"DataSource_Tremavo", u"_Net_GPRS_IP2Proto", {u"TCP", u"UDP"});
    s.items(u"DBComboBox31", u"DataSource_Tremavo", u"_Net_GPRS_Monitor_Timeout", DecimalTexts(0, 240));
    s.items(u"DBComboBox46", u"DataSource_ParVari", u"_IDC_AmpImpulso", DecimalTexts(0, 3));
    s.items(u"DBComboBox6", u"DataSource_ParVari", u"_IDC_NumTentativi", DecimalTexts(0, 10));
    s.items(u"DBComboBox43", u"DataSource_ContactID", u"_FPT_Cod", {u"CONTACT ID", u"ADEMCO(4+2)", u"SIA FSK"});
    // Three-digit codes from 100 to 999, 900 items in all. The number is the position plus 100:
    // code 130 is item 30. The lower bound keeps each text at three digits without padding.
    s.items(u"DBComboBox45", u"DataSource_ContactID_Eventi", u"_CodiceIDC", DecimalTexts(100, 999));
    // Here the argument is the last value, unlike the count given to TenthsOfSecondTexts: ten
    // items, "0" and then "1 Sec." to "9 Sec.".
    s.items(u"DBComboBox41", u"DataSource_Tremavo", u"_PSTN_CallDelay", WholeSecondTexts(9));
    s.items(u"DBComboBox27", u"DataSource_Tremavo", u"_PSTN_SkypSegretery", DecimalTexts(0, 10));
    // Both ends count, so the list has two items, "0" and "1".
    s.items(u"DBComboBox26", u"DataSource_Tremavo", u"_PSTN_AmpDTMF", DecimalTexts(0, 1));
    // 100 items count tenths of a second from 0 to 99, so the last one is "9,9 Sec." and ten
    // seconds cannot be chosen. To offer "10 Sec." the count would have to be 101.
    s.items(u"DBComboBox25", u"DataSource_Tremavo", u"_PSTN_PauseRingB", TenthsOfSecondTexts(100));
    s.items(u"DBComboBox40", u"DataSource_Tremavo", u"_Net_GPRS_SetNetwork", {u"AUTO", u"2G", u"3G"});
    // The captions for the four priority groups whose items and initial selections spanishCaptions
    // records on page 18. The numbers in the texts are the priority places, so DBRadioGroup5 reads
    // "#2".
    s.caption(u"DBRadioGroup3", u"#1");
    s.caption(u"DBRadioGroup5", u"#2");
    s.caption(u"DBRadioGroup6", u"#3");
    s.caption(u"DBRadioGroup7", u"#4");

    // In-place editors of the grids.
    s.items(u"DBComboBox29", u"DataSource_Adattamento", u"_Adattamento", AdaptationTexts());
    // The choices for column 2 of DBGrid41. "OFF" is item 0, so switching the module off and
    // choosing its network type are one and the same setting.
    s.items(u"DBComboBox52", u"DataSource_ExpGSM", u"_GSM_NetworkType", {u"OFF", u"NolvaGPRS", u"Nolva3G"});
    // Serves the exit time in column 2 of DBGrid4: 241 items, from 0 to 240.
    s.items(u"DBComboBox24", u"DataSource_Parziali", u"_TempoUscita", DecimalTexts(0, 240));
    // DBComboBox9, DBComboBox10 and DBComboBox12 get the same 256 texts, "00" to "FF" in capitals.
    // The position of an item is the byte it stands for, so "1F" is item 31. A lower-case "1f"
    // would not equal any item in an exact comparison.
    s.items(u"DBComboBox9", u"DataSource_Utenti", u"", HexByteTexts());
    s.items(u"DBComboBox10", u"DataSource_Ingressi", u"", HexByteTexts());
    s.items(u"DBComboBox12", u"DataSource_FPT", u"_Code", HexByteTexts());
}

// The object names that EditorObjectNames returns, in this order. The table is independent of the
// texts above: neither EditorCaption nor EditorItemList looks into it, and a name may stand here
// without any text, as DBGrid45 does. Names are grouped by prefix and, within a prefix, follow the
// number and not the alphabet, so DBCheckBox2 comes before DBCheckBox10. The numbers have gaps,
// for example DBComboBox28, so the list cannot be produced by counting. A control added to the
// window needs its name here as well as its texts above.
const char16_t *const objectNames[] = {
    u"Action1",
    u"Action2",
    u"Action3",
    u"Action4",
    u"Action5",
    u"Action6",
    u"Action7",
    u"Action8",
    u"Action11",
    u"Action12",
    u"Action13",
    u"Action16",
    u"Action18",
    u"Action19",
    u"Action20",
    u"Action22",
    u"Action24_temp_recv",
    u"Action24_temp_send",
    u"ActionToolBar1",
    u"Anagrafica1",
    u"CheckBox1",
    u"ComboBox1",
    u"Connetti1",
    u"DBCheckBox1",
    u"DBCheckBox2",
    u"DBCheckBox3",
    u"DBCheckBox4",
    u"DBCheckBox5",
    u"DBCheckBox6",
    u"DBCheckBox7",
    u"DBCheckBox8",
    u"DBCheckBox9",
    u"DBCheckBox10",
    u"DBCheckBox11",
    u"DBCheckBox12",
    u"DBCheckBox13",
    u"DBCheckBox14",
    u"DBCheckBox15",
    u"DBCheckBox16",
    u"DBCheckBox17",
    u"DBCheckBox18",
    u"DBCheckBox19",
    u"DBCheckBox20",
    u"DBCheckBox21",
    u"DBCheckBox22",
    u"DBCheckBox23",
    u"DBCheckBox24",
    u"DBCheckBox25",
    u"DBCheckBox26",
    u"DBCheckBox27",
    u"DBCheckBox28",
    u"DBCheckBox29",
    u"DBCheckBox30",
    u"DBCheckBox31",
    u"DBCheckBox32",
    u"DBCheckBox33",
    u"DBCheckBox34",
    u"DBCheckBox35",
    u"DBCheckBox36",
    u"DBCheckBox37",
    u"DBCheckBox38",
    u"DBCheckBox39",
    u"DBCheckBox40",
    u"DBCheckBox41",
    u"DBCheckBox42",
    u"DBCheckBox43",
    u"DBCheckBox44",
    u"DBCheckBox45",
    u"DBCheckBox46",
    u"DBCheckBox47",
    u"DBCheckBox48",
    u"DBCheckBox49",
    u"DBCheckBox50",
    u"DBCheckBox53",
    u"DBCheckBox54",
    u"DBCheckBox55",
    u"DBCheckBox56",
    u"DBCheckBox57",
    u"DBCheckBox58",
    u"DBCheckBox59",
    u"DBCheckBox60",
    u"DBCheckBox61",
    u"DBCheckBox62",
    u"DBCheckBox63",
    u"DBCheckBox64",
    u"DBCheckBox65",
    u"DBCheckBox66",
    u"DBCheckBox67",
    u"DBCheckBox68",
    u"DBCheckBox69",
    u"DBCheckBox70",
    u"DBCheckBox71",
    u"DBCheckBox72",
    u"DBCheckBox73",
    u"DBCheckBox74",
    u"DBCheckBox75",
    u"DBCheckBox76",
    u"DBCheckBox77",
    u"DBCheckBox78",
    u"DBCheckBox79",
    u"DBCheckBox80",
    u"DBCheckBox81",
    u"DBCheckBox82",
    u"DBCheckBox83",
    u"DBCheckBox84",
    u"DBCheckBox85",
    u"DBCheckBox100",
    u"DBCheckBox101",
    u"DBCheckBox102",
    u"DBCheckBox103",
    u"DBCheckBox104",
    u"DBCheckBox105",
    u"DBCheckBox106",
    u"DBCheckBox107",
    u"DBCheckBox108",
    u"DBCheckBox109",
    u"DBCheckBox110",
    u"DBCheckBox111",
    u"DBCheckBox112",
    u"DBCheckBox113",
    u"DBCheckBox114",
    u"DBCheckBox115",
    u"DBCheckBox116",
    u"DBCheckBox117",
    u"DBCheckBox118",
    u"DBCheckBox119",
    u"DBCheckBox120",
    u"DBCheckBox121",
    u"DBCheckBox122",
    u"DBCheckBox123",
    u"DBCheckBox124",
    u"DBCheckBox125",
    u"DBCheckBox126",
    u"DBCheckBox127",
    u"DBCheckBox128",
    u"DBCheckBox129",
    u"DBCheckBox130",
    u"DBCheckBox131",
    u"DBCheckBox132",
    u"DBCheckBox133",
    u"DBCheckBox134",
    u"DBCheckBox135",
    u"DBCheckBox136",
    u"DBCheckBox137",
    u"DBCheckBox138",
    u"DBCheckBox139",
    u"DBCheckBox140",
    u"DBCheckBox141",
    u"DBCheckBox142",
    u"DBCheckBox143",
    u"DBCheckBox144",
    u"DBCheckBox145",
    u"DBCheckBox146",
    u"DBCheckBox147",
    u"DBCheckBox148",
    u"DBCheckBox149",
    u"DBCheckBox150",
    u"DBCheckBox151",
    u"DBCheckBox152",
    u"DBCheckBox153",
    u"DBCheckBox154",
    u"DBCheckBox155",
    u"DBCheckBox156",
    u"DBCheckBox157",
    u"DBCheckBox158",
    u"DBCheckBox159",
    u"DBCheckBox160",
    u"DBCheckBox161",
    u"DBCheckBox162",
    u"DBCheckBox163",
    u"DBCheckBox164",
    u"DBCheckBox165",
    u"DBCheckBox166",
    u"DBCheckBox167",
    u"DBCheckBox168",
    u"DBCheckBox169",
    u"DBCheckBox170",
    u"DBCheckBox171",
    u"DBCheckBox172",
    u"DBCheckBox173",
    u"DBCheckBox174",
    u"DBCheckBox175",
    u"DBCheckBox176",
    u"DBCheckBox177",
    u"DBCheckBox178",
    u"DBCheckBox179",
    u"DBCheckBox180",
    u"DBComboBox1",
    u"DBComboBox2",
    u"DBComboBox3",
    u"DBComboBox4",
    u"DBComboBox5",
    u"DBComboBox6",
    u"DBComboBox7",
    u"DBComboBox8",
    u"DBComboBox9",
    u"DBComboBox10",
    u"DBComboBox11",
    u"DBComboBox12",
    u"DBComboBox13",
    u"DBComboBox14",
    u"DBComboBox15",
    u"DBComboBox16",
    u"DBComboBox17",
    u"DBComboBox18",
    u"DBComboBox19",
    u"DBComboBox20",
    u"DBComboBox21",
    u"DBComboBox22",
    u"DBComboBox23",
    u"DBComboBox24",
    u"DBComboBox25",
    u"DBComboBox26",
    u"DBComboBox27",
    u"DBComboBox29",
    u"DBComboBox30",
    u"DBComboBox31",
    u"DBComboBox32",
    u"DBComboBox33",
    u"DBComboBox34",
    u"DBComboBox35",
    u"DBComboBox36",
    u"DBComboBox37",
    u"DBComboBox38",
    u"DBComboBox39",
    u"DBComboBox40",
    u"DBComboBox41",
    u"DBComboBox43",
    u"DBComboBox45",
    u"DBComboBox46",
    u"DBComboBox48",
    u"DBComboBox49",
    u"DBComboBox50",
    u"DBComboBox51",
    u"DBComboBox52",
    u"DBComboBox60",
    u"DBComboBox61",
    u"DBComboBoxChange",
    u"DBComboBoxIDCChange",
    u"DBComboBoxWirelessZirel_Device",
    u"DBComboBoxWirelessZirel_Keyboard",
    u"DBComboBoxWirelessZirel_Ripetitori",
    u"DBComboBoxWirelessZirel_Sirene",
    u"DBComboBoxWirelessZirel_Telecomandi",
    u"DBEdit1",
    u"DBEdit2",
    u"DBEdit3",
    u"DBEdit4",
    u"DBEdit5",
    u"DBEdit6",
    u"DBEdit7",
    u"DBEdit8",
    u"DBEdit9",
    u"DBEdit10",
    u"DBEdit11",
    u"DBEdit12",
    u"DBEdit13",
    u"DBEdit14",
    u"DBEdit15",
    u"DBEdit16",
    u"DBEdit17",
    u"DBEdit18",
    u"DBEdit19",
    u"DBEdit20",
    u"DBEdit21",
    u"DBEdit22",
    u"DBEdit23",
    u"DBEdit24",
    u"DBEdit25",
    u"DBEdit26",
    u"DBEdit27",
    u"DBEdit28",
    u"DBEdit29",
    u"DBEdit30",
    u"DBEdit31",
    u"DBEdit32",
    u"DBEdit33",
    u"DBEdit34",
    u"DBGrid1",
    u"DBGrid2",
    u"DBGrid3",
    u"DBGrid4",
    u"DBGrid5",
    u"DBGrid6",
    u"DBGrid7",
    u"DBGrid8",
    u"DBGrid9",
    u"DBGrid10",
    u"DBGrid11",
    u"DBGrid12",
    u"DBGrid13",
    u"DBGrid14",
    u"DBGrid15",
    u"DBGrid16",
    u"DBGrid17",
    u"DBGrid18",
    u"DBGrid19",
    u"DBGrid20",
    u"DBGrid21",
    u"DBGrid22",
    u"DBGrid23",
    u"DBGrid24",
    u"DBGrid25",
    u"DBGrid26",
    u"DBGrid27",
    u"DBGrid28",
    u"DBGrid29",
    u"DBGrid30",
    u"DBGrid31",
    u"DBGrid32",
    u"DBGrid33",
    u"DBGrid34",
    u"DBGrid35",
    u"DBGrid36",
    u"DBGrid37",
    u"DBGrid38",
    u"DBGrid39",
    u"DBGrid40",
    u"DBGrid41",
    u"DBGrid42",
    u"DBGrid43",
    u"DBGrid44",
    u"DBGrid45",
    u"DBGrid46",
    u"DBGrid47",
    u"DBGrid48",
    u"DBGrid49",
    u"DBGrid50",
    u"DBLookupComboBox6",
    u"DBRadioGroup1",
    u"DBRadioGroup2",
    u"DBRadioGroup3",
    u"DBRadioGroup4",
    u"DBRadioGroup5",
    u"DBRadioGroup6",
    u"DBRadioGroup7",
    u"DBRadioGroup8",
    u"DBRadioGroup9",
    u"DBRadioGroup10",
    u"DBRadioGroup11",
    u"DBRadioGroup12",
    u"DBRadioGroup13",
    u"DBRadioGroup14",
    u"DBRadioGroup15",
    u"DBRadioGroup16",
    u"DBRadioGroup17",
    u"DBRadioGroup18",
    u"DBRadioGroup19",
    u"DBRadioGroup20",
    u"DBRadioGroup21",
    u"DBRadioGroup22",
    u"DBRadioGroup23",
    u"DBRadioGroup24",
    u"DBRadioGroup25",
    u"DBRadioGroup26",
    u"DBRadioGroup27",
    u"DBRadioGroup28",
    u"DBRadioGroup29",
    u"DBRadioGroup30",
    u"Data",
    u"Debug1",
    u"Edit2",
    u"Edit3",
    u"Exit1",
    u"File1",
    u"Form6",
    u"GetAll",
    u"GetTabs",
    u"GroupBox1",
    u"GroupBox8",
    u"GroupBox9",
    u"GroupBox10",
    u"GroupBox11",
    u"GroupBox14",
    u"GroupBox16",
    u"GroupBox17",
    u"GroupBox18",
    u"GroupBox19",
    u"GroupBox20",
    u"GroupBox21",
    u"GroupBox22",
    u"GroupBox23",
    u"GroupBox24",
    u"GroupBox25",
    u"GroupBox28",
    u"GroupBox29",
    u"GroupBox30",
    u"GroupBox32",
    u"GroupBox33",
    u"GroupBox34",
    u"GroupBox36",
    u"GroupBox37",
    u"GroupBox38",
    u"GroupBox39",
    u"GroupBox40",
    u"GroupBox41",
    u"GroupBox42",
    u"GroupBox43",
    u"GroupBox44",
    u"GroupBox45",
    u"GroupBox46",
    u"GroupBox47",
    u"GroupBox48",
    u"GroupBox49",
    u"GroupBox50",
    u"GroupBox51",
    u"GroupBox52",
    u"GroupBox53",
    u"GroupBox54",
    u"GroupBox55",
    u"GroupBox56",
    u"GroupBox58",
    u"GroupBox59",
    u"GroupBox60",
    u"GroupBox61",
    u"GroupBox63",
    u"GroupBox66",
    u"GroupBox67",
    u"GroupBox68",
    u"GroupBox69",
    u"GroupBox71",
    u"GroupBox72",
    u"GroupBox73",
    u"GroupBox75",
    u"GroupBox76",
    u"GroupBox77",
    u"GroupBox80",
    u"GroupBox82",
    u"GroupBox83",
    u"GroupBox86",
    u"GroupBox90",
    u"GroupBox91",
    u"GroupBox92",
    u"GroupBox93",
    u"GroupBox94",
    u"GroupBox95",
    u"GroupBox96",
    u"GroupBox97",
    u"GroupBox98",
    u"GroupBox99",
    u"GroupBox100",
    u"GroupBox101",
    u"GroupBox102",
    u"GroupBox103",
    u"GroupBox104",
    u"GroupBox105",
    u"GroupBox106",
    u"GroupBox107",
    u"GroupBox108",
    u"GroupBox109",
    u"GroupBox110",
    u"GroupBox111",
    u"GroupBox113",
    u"GroupBox114",
    u"GroupBox115",
    u"GroupBox116",
    u"GroupBox117",
    u"GroupBox118",
    u"GroupBox119",
    u"GroupBox120",
    u"GroupBox121",
    u"GroupBox122",
    u"GroupBox123",
    u"GroupBox126",
    u"GroupBox127",
    u"GroupBox128",
    u"GroupBox129",
    u"GroupBox131",
    u"GroupBox132",
    u"GroupBox133",
    u"GroupBox136",
    u"GroupBox137",
    u"GroupBox138",
    u"GroupBox140",
    u"GroupBox141",
    u"GroupBox142",
    u"GroupBox143",
    u"GroupBox144",
    u"GroupBox145",
    u"GroupBox146",
    u"GroupBox147",
    u"GroupBox148",
    u"GroupBox149",
    u"GroupBox160",
    u"GroupBox161",
    u"GroupBox162",
    u"Image1",
    u"Image2",
    u"ImageList3",
    u"ImageList4",
    u"Label1",
    u"Label2",
    u"Label3",
    u"Label4",
    u"Label5",
    u"Label6",
    u"Label7",
    u"Label8",
    u"Label9",
    u"Label10",
    u"Label11",
    u"Label12",
    u"Label13",
    u"Label14",
    u"Label15",
    u"Label16",
    u"Label17",
    u"Label18",
    u"Label19",
    u"Label20",
    u"Label21",
    u"Label22",
    u"Label23",
    u"Label24",
    u"Label25",
    u"Label26",
    u"Label27",
    u"Label28",
    u"Label29",
    u"Label30",
    u"Label31",
    u"Label32",
    u"Label33",
    u"Label34",
    u"Label35",
    u"Label36",
    u"Label37",
    u"Label38",
    u"Label39",
    u"Label40",
    u"Label41",
    u"Label42",
    u"Label43",
    u"Label44",
    u"Label45",
    u"Label46",
    u"Label47",
    u"Label48",
    u"Label49",
    u"Label50",
    u"PageControl",
    u"PageControl1",
    u"PageControl2",
    u"PageControlChange",
    u"PageControl_FPT",
    u"PageControl_Ingressi",
    u"PageControl_Periferiche",
    u"PageControl_Uscite",
    u"PageControl_parametri_vari",
    u"PageControl_telefoni",
    u"Panel_Blank",
    u"Pannello1151",
    u"Program1",
    u"SendAll",
    u"SendTabs",
    u"SetUpCOM1",
    u"Splitter1",
    u"Splitter2",
    u"Splitter3",
    u"Splitter4",
    u"Splitter5",
    u"Splitter6",
    u"Splitter7",
    u"Splitter8",
    u"Splitter9",
    u"Splitter10",
    u"Splitter11",
    u"Splitter12",
    u"Splitter13",
    u"Splitter14",
    u"Splitter15",
    u"Splitter16",
    u"Splitter17",
    u"Splitter18",
    u"Splitter23",
    u"Splitter24",
    u"Splitter25",
    u"StatusBar1",
    u"TabSheet1",
    u"TabSheet2",
    u"TabSheet3",
    u"TabSheet4",
    u"TabSheet5",
    u"TabSheet6",
    u"TabSheet7",
    u"TabSheet8",
    u"TabSheet9",
    u"TabSheet10",
    u"TabSheet11",
    u"TabSheet12",
    u"TabSheet13",
    u"TabSheet14",
    u"TabSheet15",
    u"TabSheet19",
    u"TabSheet22",
    u"TabSheet23",
    u"TabSheet27",
    u"TabSheet28",
    u"TabSheet29",
    u"TabSheet30",
    u"TabSheet31",
    u"TabSheet33",
    u"TabSheet34",
    u"TabSheet36",
    u"TabSheet37",
    u"TabSheet38",
    u"TabSheet39",
    u"TabSheet40",
    u"TabSheet41",
    u"TabSheet42",
    u"TabSheet43",
    u"TabSheet44",
    u"TabSheet45",
    u"TabSheet46",
    u"TabSheet47",
    u"TabSheet48",
    u"TabSheet49",
    u"TabSheet50",
    u"Timer1",
    u"Timer2",
    u"ora",
};
// Taken in this place because the array's length follows from its initializer just above. The loop
// in data() relies on this count; there is no closing null entry to stop at. A name added to the
// table is counted without further change.
const int objectNameCount = int(std::size(objectNames));

} // namespace captionsdata
