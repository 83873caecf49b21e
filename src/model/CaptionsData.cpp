// Generated data of the editor's texts; edit with care, texts are byte for byte.
#include "model/CaptionsSink.h"
#include "model/ControlNames.h"
#include "model/LangSources.h"

#include <iterator>

namespace captionsdata {

// Records what the caption routine sets, page by page in the order of the main tabs. The entries
// are replayed by forEachCaption in this order, so a list stands before the selection made in it,
// and a grid's columns before the widths computed from their titles. Object names are the keys: a
// name that differs by one character is another control to every lookup. Literals and ctl::
// constants both give such a name. The sink copies its arguments into the entry, so nothing passed
// here has to outlive the call.
void spanishCaptions(CaptionSink &s)
{
    s.caption(u"Anagrafica1", u"DATOS");
    s.caption(u"Program1", u"Configuracion");
    // In Qt an ampersand in a menu text marks the next letter as the keyboard mnemonic and is not
    // shown itself: the O of this text, the E of the next. It is part of the stored text, so a
    // comparison with what the user sees has to allow for it. A visible ampersand would have to be
    // doubled.
    s.caption(u"GetAll", u"&Obtener todo");
    s.caption(u"SendAll", u"&Enviar todo");
    s.caption(u"GetTabs", u"&Obtener Tabs");
    s.caption(u"SendTabs", u"&Enviar Tabs");
    s.caption(u"Connetti1", u"Com");
    s.caption(u"File1", u"File");
    s.caption(u"Action2", u"");
    s.caption(u"Action3", u"");
    // The actions captioned in this block get no tooltip in designTexts, and the ones with a
    // tooltip there, such as Action5 and Action6, get no caption in either set. Asking
    // EditorCaption for the caption of Action5 therefore gives a null text; its text is found with
    // CaptionKind::Hint.
    s.caption(u"Action11", u"FILTRAR POR...");
    s.caption(u"Action12", u"BORRAR FILTRO");
    s.caption(u"Action13", u"Acualizar Eventos");
    s.caption(u"Action16", u"Activar/Seleccion");
    s.caption(u"Action19", u"Mostrar Logs");
    s.caption(u"Action22", u"Guardar eventos en ur arhivo csv");
    // The index is the page's position in the main page control, counted from 0, so it has to
    // agree with the order of the pages there. The page comments below use the same numbers. The
    // TabSheet numbers beside them follow another order: page 0 is TabSheet4 and page 1 is
    // TabSheet1.
    s.tab(ctl::MainPages, 0, u"USUARIOS");
    s.tab(ctl::MainPages, 1, u"ZONAS");
    s.tab(ctl::MainPages, 2, u"SALIDAS");
    s.tab(ctl::MainPages, 3, u"PERIFERICOS");
    s.tab(ctl::MainPages, 4, u"TELEFONOS");
    s.tab(ctl::MainPages, 5, u"OTROS PARAMETROS");
    s.tab(ctl::MainPages, 6, u"PARTICIONES");
    s.tab(ctl::MainPages, 7, u"GRUPOS");
    s.tab(ctl::MainPages, 8, u"INALAMBRICO");
    s.tab(ctl::MainPages, 9, u"EVENTOS DEL SISTEMA");
    s.tab(ctl::MainPages, 10, u"CONTACT ID");
    s.tab(ctl::MainPages, 11, u"TEMPORIZADORES");
    s.tab(ctl::MainPages, 12, u"BLOQUEO DEL ARMADO");
    s.tab(ctl::MainPages, 13, u"TEST");
    s.tab(ctl::MainPages, 14, u"PSTN");
    s.tab(ctl::MainPages, 15, u"EVENTOS");
    s.tab(ctl::MainPages, 16, u"CONFIGURACION DE RED");
    s.tab(ctl::MainPages, 18, u"VECTORES DE PRIORIDAD");
    // Page 0 (TabSheet4)
    s.caption(u"GroupBox14", u"USUARIOS");
    s.caption(u"GroupBox66", u"CODIGO TECNICO");
    // Only the caption of this radio group is set here; its two items come from designTexts.
    // EditorCaption and EditorItemList look in both sets, so a caller sees one complete control
    // although its data stands in two places.
    s.caption(ctl::CodeLengthRadio, u"LONGITUD DE CODIGO");
    // A column entry joins the position, counted from 0, with the data source, the field shown
    // there and the title. _ID goes to column 0 and _Nome to column 1. The positions are written
    // out and not counted by the sink, so a column put in between means renumbering all the later
    // lines of the same grid.
    s.column(ctl::UsersGrid, 0, u"DataSource_Utenti", u"_ID", u"N°");
    s.column(ctl::UsersGrid, 1, u"DataSource_Utenti", u"_Nome", u"NOMBRE DE USUARIOS");
    s.column(ctl::UsersGrid, 2, u"DataSource_Utenti", u"_Codice", u"CODIGO");
    s.column(ctl::UsersGrid, 3, u"DataSource_Utenti", u"_TipolUtenti", u"PRIVILEGIOS");
    // From here the position follows from the number in the field: _PzN is column N + 3 and _GrpN
    // column N + 11, so _Pz8 is at 11 and _Grp1 comes straight after it at 12. The zone grid
    // further down shows its own _Pz fields at N + 1, so positions cannot be copied between the
    // two.
    s.column(ctl::UsersGrid, 4, u"DataSource_Utenti", u"_Pz1", u"Partición.1");
    s.column(ctl::UsersGrid, 5, u"DataSource_Utenti", u"_Pz2", u"Partición.2");
    s.column(ctl::UsersGrid, 6, u"DataSource_Utenti", u"_Pz3", u"Partición.3");
    s.column(ctl::UsersGrid, 7, u"DataSource_Utenti", u"_Pz4", u"Partición.4");
    s.column(ctl::UsersGrid, 8, u"DataSource_Utenti", u"_Pz5", u"Partición.5");
    s.column(ctl::UsersGrid, 9, u"DataSource_Utenti", u"_Pz6", u"Partición.6");
    s.column(ctl::UsersGrid, 10, u"DataSource_Utenti", u"_Pz7", u"Partición.7");
    s.column(ctl::UsersGrid, 11, u"DataSource_Utenti", u"_Pz8", u"Partición.8");
    s.column(ctl::UsersGrid, 12, u"DataSource_Utenti", u"_Grp1", u"Grupo 1");
    s.column(ctl::UsersGrid, 13, u"DataSource_Utenti", u"_Grp2", u"Grupo 2");
    s.column(ctl::UsersGrid, 14, u"DataSource_Utenti", u"_Grp3", u"Grupo 3");
    s.column(ctl::UsersGrid, 15, u"DataSource_Utenti", u"_Grp4", u"Grupo 4");
    // Eight items for _TipolUtenti, the field that column 3 of the grid shows. The field keeps the
    // chosen text itself, so rewording an item also changes what is stored from then on, and a
    // value kept in the old wording matches no item. The place in the list is the item's index:
    // "Master" is 3. The braced list lives only until the end of this statement, which is enough
    // because the sink copies it.
    s.items(ctl::UserTypeEditor, u"DataSource_Utenti", u"_TipolUtenti",
            {u"No Configurado", u"Mostrar solo el estado del sistema",
             u"Modificar códigos de usuario y teclas de programa", u"Master", u"Usuarios para Armado y Desarmado",
             u"Panico/Coacción", u"Usuario activa salidas", u"Código Festivo"});
    // Page 1 (TabSheet1)
    s.tab(u"PageControl_Ingressi", 0, u"Mensajes");
    // A page may hold a page control of its own, whose tabs are counted from 0 again. Name and
    // index together identify a tab entry, so index 1 here has nothing to do with index 1 of
    // ctl::MainPages.
    s.tab(u"PageControl_Ingressi", 1, u"Funcion/Tipo");
    s.tab(u"PageControl_Ingressi", 2, u"Telefonos");
    s.tab(u"PageControl_Ingressi", 3, u"Zonas ON/OFF");
    s.tab(u"PageControl_Ingressi", 4, u"adaptación de impedancia");
    // Four grids in a row show the same source, DataSource_Ingressi, each with its own choice of
    // fields. The first two columns are _ID and _Nome in all four, so the zone can be recognised
    // in each view. The object name keeps their columns apart, so equal positions do not clash.
    s.column(ctl::ZoneFunctionsGrid, 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(ctl::ZoneFunctionsGrid, 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    s.column(ctl::ZoneFunctionsGrid, 2, u"DataSource_Ingressi", u"_FuncIngresso", u"FUNCIONES");
    s.column(ctl::ZoneFunctionsGrid, 3, u"DataSource_Ingressi", u"_TipoIngresso", u"TIPO");
    s.column(ctl::ZoneFunctionsGrid, 4, u"DataSource_Ingressi", u"_AttSirIngresso", u"HABILITAR SIRENA");
    s.column(ctl::ZoneFunctionsGrid, 5, u"DataSource_Ingressi", u"_TimeInIngresso", u"TIEMPO ZONA");
    s.column(ctl::ZoneFunctionsGrid, 6, u"DataSource_Ingressi", u"_ImpulsiIngresso", u"PULSO ALARMA");
    s.column(ctl::ZoneFunctionsGrid, 7, u"DataSource_Ingressi", u"_CicliEsclusione", u"EXSCLUSION CYCLE");
    s.column(ctl::ZoneFunctionsGrid, 8, u"DataSource_Ingressi", u"_TipoNc", u"POLARIDAD");
    s.column(ctl::ZoneFunctionsGrid, 9, u"DataSource_Ingressi", u"_Test", u"TEST");
    s.column(ctl::ZoneFunctionsGrid, 10, u"DataSource_Ingressi", u"_BloccoEx", u"BLOQUEO EXCLUSION");
    s.column(ctl::ZoneFunctionsGrid, 11, u"DataSource_Ingressi", u"_AutoEx", u"AUTO EXCLUSION");
    s.column(ctl::ZoneFunctionsGrid, 12, u"DataSource_Ingressi", u"_BuzzTast", u"BUZZER");
    s.column(ctl::ZoneFunctionsGrid, 13, u"DataSource_Ingressi", u"_Reinclusion", u"REINCLUSION");
    s.column(ctl::ZoneWordsGrid, 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(ctl::ZoneWordsGrid, 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    // _MsgN is shown in column N + 1. No item list is recorded for ctl::ZoneWordEditor in either
    // set, so EditorItemList gives nullptr for it and the words to choose from must come from
    // elsewhere.
    s.column(ctl::ZoneWordsGrid, 2, u"DataSource_Ingressi", u"_Msg1", u"MENSAJE 1");
    s.column(ctl::ZoneWordsGrid, 3, u"DataSource_Ingressi", u"_Msg2", u"MENSAJE 2");
    s.column(ctl::ZoneWordsGrid, 4, u"DataSource_Ingressi", u"_Msg3", u"MENSAJE 3");
    s.column(ctl::ZoneWordsGrid, 5, u"DataSource_Ingressi", u"_Msg4", u"MENSAJE 4");
    s.column(ctl::ZonePhonesGrid, 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(ctl::ZonePhonesGrid, 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    // _TipoChiamataTelN is shown in column N + 1 for the telephones 1 to 8. Three more grids have
    // eight telephone columns: the outputs with _AssociaTelN, the system events and the Contact ID
    // events with _TelN. A change in the number of telephones touches all four.
    s.column(ctl::ZonePhonesGrid, 2, u"DataSource_Ingressi", u"_TipoChiamataTel1", u"TELEFONO 1");
    s.column(ctl::ZonePhonesGrid, 3, u"DataSource_Ingressi", u"_TipoChiamataTel2", u"TELEFONO 2");
    s.column(ctl::ZonePhonesGrid, 4, u"DataSource_Ingressi", u"_TipoChiamataTel3", u"TELEFONO 3");
    s.column(ctl::ZonePhonesGrid, 5, u"DataSource_Ingressi", u"_TipoChiamataTel4", u"TELEFONO 4");
    s.column(ctl::ZonePhonesGrid, 6, u"DataSource_Ingressi", u"_TipoChiamataTel5", u"TELEFONO 5");
    s.column(ctl::ZonePhonesGrid, 7, u"DataSource_Ingressi", u"_TipoChiamataTel6", u"TELEFONO 6");
    s.column(ctl::ZonePhonesGrid, 8, u"DataSource_Ingressi", u"_TipoChiamataTel7", u"TELEFONO 7");
    s.column(ctl::ZonePhonesGrid, 9, u"DataSource_Ingressi", u"_TipoChiamataTel8", u"TELEFONO 8");
    s.column(ctl::ZonePartitionsGrid, 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(ctl::ZonePartitionsGrid, 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    s.column(ctl::ZonePartitionsGrid, 2, u"DataSource_Ingressi", u"_Pz1", u"PARTICION 1");
    s.column(ctl::ZonePartitionsGrid, 3, u"DataSource_Ingressi", u"_Pz2", u"PARTICION 2");
    s.column(ctl::ZonePartitionsGrid, 4, u"DataSource_Ingressi", u"_Pz3", u"PARTICION 3");
    s.column(ctl::ZonePartitionsGrid, 5, u"DataSource_Ingressi", u"_Pz4", u"PARTICION 4");
    s.column(ctl::ZonePartitionsGrid, 6, u"DataSource_Ingressi", u"_Pz5", u"PARTICION 5");
    s.column(ctl::ZonePartitionsGrid, 7, u"DataSource_Ingressi", u"_Pz6", u"PARTICION 6");
    s.column(ctl::ZonePartitionsGrid, 8, u"DataSource_Ingressi", u"_Pz7", u"PARTICION 7");
    s.column(ctl::ZonePartitionsGrid, 9, u"DataSource_Ingressi", u"_Pz8", u"PARTICION 8");
    // Follows the eight partitions, whose _PzN is at N + 1. A further partition would take
    // position 10 and push this column on to 11.
    s.column(ctl::ZonePartitionsGrid, 10, u"DataSource_Ingressi", u"_LinkUser", u"ENLACE USUARIO");
    // The adaptation has a source of its own, DataSource_Adattamento, and not the zones' one,
    // though the first two columns look the same. The values for column 2 come from designTexts,
    // where ctl::ZoneAdaptationEditor is bound to the same source and field.
    s.column(ctl::ZoneAdaptationGrid, 0, u"DataSource_Adattamento", u"_ID", u"N°");
    s.column(ctl::ZoneAdaptationGrid, 1, u"DataSource_Adattamento", u"_Nome", u"ZONAS");
    s.column(ctl::ZoneAdaptationGrid, 2, u"DataSource_Adattamento", u"_Adattamento", u"Adaptación");
    // The overload without source and field is used here, so the entry leaves both unset; a
    // visitor must not expect each Items entry to name a field. ctl::EventCallTypeEditor on page 9
    // is filled from the same CallTypeTexts, so a change to that array reaches both lists.
    s.items(ctl::ZoneCallTypeEditor, CallTypeTexts);
    s.items(ctl::ZoneFunctionEditor, langsrc::InputFunctionNames); // a copy of InputFunctionList
    // Page 2 (TabSheet2)
    s.tab(u"PageControl_Uscite", 0, u"Mensajes");
    s.tab(u"PageControl_Uscite", 1, u"Funcion/Forma de trabajo");
    s.tab(u"PageControl_Uscite", 2, u"Enlace Telefonos");
    s.tab(u"PageControl_Uscite", 3, u"Asociacion");
    s.caption(ctl::OutputUserLinksGroup, u"ENLACE USUARIOS");
    s.caption(ctl::OutputZoneLinksGroup, u"ENLACE ZONAS");
    s.caption(u"GroupBox73", u"SALIDAS");
    // The outputs repeat the pattern of the zones: three grids over DataSource_Uscite, each
    // opening with _ID and _Nome. The third, ctl::OutputPhonesGrid, stands after the link grids,
    // so the entries of one source are not all side by side.
    s.column(ctl::OutputWordsGrid, 0, u"DataSource_Uscite", u"_ID", u"N°");
    s.column(ctl::OutputWordsGrid, 1, u"DataSource_Uscite", u"_Nome", u"SALIDAS");
    s.column(ctl::OutputWordsGrid, 2, u"DataSource_Uscite", u"_Msg1", u"MENSAJE 1");
    s.column(ctl::OutputWordsGrid, 3, u"DataSource_Uscite", u"_Msg2", u"MENSAJE 2");
    s.column(ctl::OutputWordsGrid, 4, u"DataSource_Uscite", u"_Msg3", u"MENSAJE 3");
    s.column(ctl::OutputWordsGrid, 5, u"DataSource_Uscite", u"_Msg4", u"MENSAJE 4");
    s.column(ctl::OutputFunctionsGrid, 0, u"DataSource_Uscite", u"_ID", u"N°");
    s.column(ctl::OutputFunctionsGrid, 1, u"DataSource_Uscite", u"_Nome", u"SALIDAS");
    s.column(ctl::OutputFunctionsGrid, 2, u"DataSource_Uscite", u"_FunzioneUscita", u"FUNCIONES");
    s.column(ctl::OutputFunctionsGrid, 3, u"DataSource_Uscite", u"_CondFunzionamento", u"CONDICION DE OPERACION");
    s.column(ctl::OutputFunctionsGrid, 4, u"DataSource_Uscite", u"_PulseDuration", u"LONGITUD DE PULSO");
    s.column(ctl::OutputFunctionsGrid, 5, u"DataSource_Uscite", u"_PulseDelay", u"RETARDO DEL PULSO");
    s.column(ctl::OutputFunctionsGrid, 6, u"DataSource_Uscite", u"_Polarita", u"POLARIDAD");
    s.column(ctl::OutputFunctionsGrid, 7, u"DataSource_Uscite", u"_AutoReset", u"AUTO RESET");
    // Users and zones are linked to an output through pairs of grids. The candidates grid reads
    // the source that also feeds the users' or zones' own page (DataSource_Utenti,
    // DataSource_Ingressi), the links grid a separate one (DataSource_UserLink,
    // DataSource_InLink). All four show just _ID and _Nome, so name and source are what tell them
    // apart. Pages 6 and 7 have pairs of the same kind.
    s.column(ctl::OutputUserCandidatesGrid, 0, u"DataSource_Utenti", u"_ID", u"N°");
    s.column(ctl::OutputUserCandidatesGrid, 1, u"DataSource_Utenti", u"_Nome", u"USUARIOS");
    s.column(ctl::OutputUserLinksGrid, 0, u"DataSource_UserLink", u"_ID", u"N°");
    s.column(ctl::OutputUserLinksGrid, 1, u"DataSource_UserLink", u"_Nome", u"ENLACE USUARIOS");
    s.column(ctl::OutputZoneCandidatesGrid, 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(ctl::OutputZoneCandidatesGrid, 1, u"DataSource_Ingressi", u"_Nome", u"ZONAS");
    s.column(ctl::OutputZoneLinksGrid, 0, u"DataSource_InLink", u"_ID", u"N°");
    s.column(ctl::OutputZoneLinksGrid, 1, u"DataSource_InLink", u"_Nome", u"ENLACE ZONAS");
    s.column(ctl::OutputPhonesGrid, 0, u"DataSource_Uscite", u"_ID", u"N°");
    s.column(ctl::OutputPhonesGrid, 1, u"DataSource_Uscite", u"_Nome", u"SALIDAS");
    s.column(ctl::OutputPhonesGrid, 2, u"DataSource_Uscite", u"_AssociaTel1", u"TELEFONO 1");
    s.column(ctl::OutputPhonesGrid, 3, u"DataSource_Uscite", u"_AssociaTel2", u"TELEFONO 2");
    s.column(ctl::OutputPhonesGrid, 4, u"DataSource_Uscite", u"_AssociaTel3", u"TELEFONO 3");
    s.column(ctl::OutputPhonesGrid, 5, u"DataSource_Uscite", u"_AssociaTel4", u"TELEFONO 4");
    s.column(ctl::OutputPhonesGrid, 6, u"DataSource_Uscite", u"_AssociaTel5", u"TELEFONO 5");
    s.column(ctl::OutputPhonesGrid, 7, u"DataSource_Uscite", u"_AssociaTel6", u"TELEFONO 6");
    s.column(ctl::OutputPhonesGrid, 8, u"DataSource_Uscite", u"_AssociaTel7", u"TELEFONO 7");
    s.column(ctl::OutputPhonesGrid, 9, u"DataSource_Uscite", u"_AssociaTel8", u"TELEFONO 8");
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
    // The three expander grids and the IP modules have the same three fields in the same places:
    // _ID, _Nome and _Enable. Only the data source differs, so a line copied for another module
    // type needs its source changed along with the grid name.
    s.column(ctl::InputExpandersGrid, 0, u"DataSource_ExpIngressi", u"_ID", u"ID");
    s.column(ctl::InputExpandersGrid, 1, u"DataSource_ExpIngressi", u"_Nome", u"ETIQUETA");
    s.column(ctl::InputExpandersGrid, 2, u"DataSource_ExpIngressi", u"_Enable", u"HALIBITAR");
    s.column(ctl::OutputExpandersGrid, 0, u"DataSource_ExpUscite", u"_ID", u"ID");
    s.column(ctl::OutputExpandersGrid, 1, u"DataSource_ExpUscite", u"_Nome", u"ETIQUETA");
    s.column(ctl::OutputExpandersGrid, 2, u"DataSource_ExpUscite", u"_Enable", u"HALIBITAR");
    s.column(ctl::RadioExpandersGrid, 0, u"DataSource_ExpRadio", u"_ID", u"ID");
    s.column(ctl::RadioExpandersGrid, 1, u"DataSource_ExpRadio", u"_Nome", u"ETIQUETA");
    s.column(ctl::RadioExpandersGrid, 2, u"DataSource_ExpRadio", u"_Enable", u"HALIBITAR");
    s.column(ctl::KeypadsGrid, 0, u"DataSource_Tastiere", u"_ID", u"ID");
    s.column(ctl::KeypadsGrid, 1, u"DataSource_Tastiere", u"_Nome", u"ETIQUETA");
    s.column(ctl::KeypadsGrid, 2, u"DataSource_Tastiere", u"_Enable", u"HALIBITAR");
    // The sound fields are numbered per device type and not by meaning. On keypads _Sound1 is the
    // keypad sound, _Sound2 the delayed zone, _Sound3 the exit time and _Sound4 the chime. The
    // readers below have no keypad sound, so there _Sound1 is the delayed zone, _Sound2 the exit
    // time and _Sound3 the chime. A title must not be carried from one grid to the other by its
    // field name.
    s.column(ctl::KeypadsGrid, 3, u"DataSource_Tastiere", u"_Sound1", u"SONIDO TECLADO");
    s.column(ctl::KeypadsGrid, 4, u"DataSource_Tastiere", u"_Sound2", u"SONIDO ZONA RETARDADA");
    s.column(ctl::KeypadsGrid, 5, u"DataSource_Tastiere", u"_Sound3", u"SONIDO TIEMPO DE SALIDA");
    s.column(ctl::KeypadsGrid, 6, u"DataSource_Tastiere", u"_Sound4", u"CHIME");
    s.column(ctl::KeypadsGrid, 7, u"DataSource_Tastiere", u"_M1", u"T1");
    s.column(ctl::KeypadsGrid, 8, u"DataSource_Tastiere", u"_M2", u"T2");
    // There is no _ID column in this grid: _Nome stands at 0, so _LedN is column N. Code that
    // takes column 1 for the name in each grid would hit _Led1 here.
    s.column(ctl::ReaderLedsGrid, 0, u"DataSource_Leds", u"_Nome", u"TEC RFID");
    s.column(ctl::ReaderLedsGrid, 1, u"DataSource_Leds", u"_Led1", u"LED 1");
    s.column(ctl::ReaderLedsGrid, 2, u"DataSource_Leds", u"_Led2", u"LED 2");
    s.column(ctl::ReaderLedsGrid, 3, u"DataSource_Leds", u"_Led3", u"LED 3");
    s.column(ctl::ReaderLedsGrid, 4, u"DataSource_Leds", u"_Led4", u"LED 4");
    s.column(ctl::ReadersGrid, 0, u"DataSource_Prese", u"_ID", u"ID");
    s.column(ctl::ReadersGrid, 1, u"DataSource_Prese", u"_Nome", u"ETIQUETA");
    s.column(ctl::ReadersGrid, 2, u"DataSource_Prese", u"_Enable", u"HALIBITAR");
    s.column(ctl::ReadersGrid, 3, u"DataSource_Prese", u"_Sound1", u"SONIDO ZONA RETARDADA");
    s.column(ctl::ReadersGrid, 4, u"DataSource_Prese", u"_Sound2", u"SONIDO TIEMPO DE SALIDA");
    s.column(ctl::ReadersGrid, 5, u"DataSource_Prese", u"_Sound3", u"CHIME");
    s.column(ctl::IpModulesGrid, 0, u"DataSource_ExpIP", u"_ID", u"ID");
    s.column(ctl::IpModulesGrid, 1, u"DataSource_ExpIP", u"_Nome", u"ETIQUETA");
    s.column(ctl::IpModulesGrid, 2, u"DataSource_ExpIP", u"_Enable", u"HALIBITAR");
    s.column(ctl::GsmModulesGrid, 0, u"DataSource_ExpGSM", u"_ID", u"ID");
    s.column(ctl::GsmModulesGrid, 1, u"DataSource_ExpGSM", u"_Nome", u"ETIQUETA");
    // The third column has the same title as in the other module grids but shows _GSM_NetworkType,
    // which takes one of three texts and is no plain on or off. The three come from
    // ctl::GsmNetworkEditor in designTexts, with "OFF" as the first.
    s.column(ctl::GsmModulesGrid, 2, u"DataSource_ExpGSM", u"_GSM_NetworkType", u"HALIBITAR");
    // Page 4 (TabSheet3)
    s.caption(ctl::ResetCodeGroup, u"RESET CODIGO DE LLAMADA");
    s.caption(u"GroupBox69", u"INTENTOS DE LLAMADA");
    s.caption(u"GroupBox107", u"TIEMPO ENTRE INTENTOS DE LLAMADA");
    s.caption(u"GroupBox109", u"REPETICIÓN MENSAJE");
    s.caption(u"GroupBox108", u"ESPERANDO RESPUESTA");
    // These two sheets get their tab text as the caption of the sheet itself, whereas most tabs
    // above are reached by page control and index. Such an entry does not depend on the order of
    // the tabs. EditorCaption finds it under the name TabSheet29 with the default kind; a text
    // recorded with tab() has the kind TabText and the name of the page control.
    s.caption(u"TabSheet29", u"TELEFONOS");
    s.caption(u"TabSheet30", u"PARAMETROS DE LLAMADA");
    s.column(ctl::PhoneBookGrid, 0, u"DataSource_Phone", u"_ID", u"N°");
    s.column(ctl::PhoneBookGrid, 1, u"DataSource_Phone", u"_Nome", u"ETIQUETA");
    // The prefixes are kept apart from the number, so a full number is spread over _PrefixPSTN or
    // _PrefixGSM and _Tel. ctl::ReceiversGrid on page 10 has the same first five fields in the
    // same places over DataSource_ContactID, but its column 5 shows _FPT_Cod where this one has
    // _ConfermaRisposta.
    s.column(ctl::PhoneBookGrid, 2, u"DataSource_Phone", u"_PrefixPSTN", u"Prefijo PSTN");
    s.column(ctl::PhoneBookGrid, 3, u"DataSource_Phone", u"_PrefixGSM", u"Prefijo GSM");
    s.column(ctl::PhoneBookGrid, 4, u"DataSource_Phone", u"_Tel", u"NUMEROS");
    s.column(ctl::PhoneBookGrid, 5, u"DataSource_Phone", u"_ConfermaRisposta", u"CONFIRMAR RESPUESTA");
    s.column(ctl::PhoneBookGrid, 6, u"DataSource_Phone", u"_AccessoDiretto", u"ACCESO DIRECTO AL MENÚ");
    s.column(ctl::PhoneBookGrid, 7, u"DataSource_Phone", u"_ResetAutomatico", u"BORRAR CACHE");
    s.column(ctl::PhoneBookGrid, 8, u"DataSource_Phone", u"_TelProg", u"PROGRAMACIÓN TELEFONO.");
    // Page 5 (TabSheet6)
    s.tab(u"PageControl_parametri_vari", 0, u"TAMPER");
    s.tab(u"PageControl_parametri_vari", 1, u"SIRENA");
    s.tab(u"PageControl_parametri_vari", 2, u"EN50131");
    s.tab(u"PageControl_parametri_vari", 3, u"DIALER");
    s.tab(u"PageControl_parametri_vari", 4, u"INALÁBRICO");
    s.tab(u"PageControl_parametri_vari", 5, u"FECHA/HORA");
    // Two sets of partition boxes are captioned in turn: DBCheckBox21..24 and DBCheckBox29..32 for
    // the partitions 1 to 4, then ctl:: constants for 5 to 8. The two boxes of one partition get
    // the same text, so only the object name tells the sets apart.
    s.caption(u"DBCheckBox21", u"Partición.1");
    s.caption(u"DBCheckBox29", u"Partición.1");
    s.caption(u"DBCheckBox22", u"Partición.2");
    s.caption(u"DBCheckBox30", u"Partición.2");
    s.caption(u"DBCheckBox23", u"Partición.3");
    s.caption(u"DBCheckBox31", u"Partición.3");
    s.caption(u"DBCheckBox24", u"Partición.4");
    s.caption(u"DBCheckBox32", u"Partición.4");
    s.caption(ctl::LocalSquawkPartition5Check, u"Partición.5");
    s.caption(ctl::RemoteSquawkPartition5Check, u"Partición.5");
    s.caption(ctl::LocalSquawkPartition6Check, u"Partición.6");
    s.caption(ctl::RemoteSquawkPartition6Check, u"Partición.6");
    s.caption(ctl::LocalSquawkPartition7Check, u"Partición.7");
    s.caption(ctl::RemoteSquawkPartition7Check, u"Partición.7");
    s.caption(ctl::LocalSquawkPartition8Check, u"Partición.8");
    s.caption(ctl::RemoteSquawkPartition8Check, u"Partición.8");
    s.caption(u"DBCheckBox114", u"Arming/Disarming Visual");
    s.caption(u"DBCheckBox115", u"Arming/Disarming Sonido");
    s.caption(u"DBCheckBox116", u"Memoria Alarma");
    // The same text as for DBCheckBox116 just above. Texts are not unique among the controls and
    // cannot serve as a key; name and kind do.
    s.caption(ctl::AlarmMemorySoundCheck, u"Memoria Alarma");
    s.caption(u"DBCheckBox82", u"LEGAL HOURS");
    s.caption(ctl::CurrentTimeCheck, u"Hora actual");
    s.caption(u"GroupBox140", u"Activar");
    s.caption(u"GroupBox141", u"SIRENA CABLE");
    s.caption(u"GroupBox142", u"SIRENa INALAMBRICA");
    s.caption(u"GroupBox50", u"CICLOS DE AUTOEXCLUSION");
    s.caption(ctl::SpeakerphoneGroup, u"SPEAKERPHONE");
    s.caption(u"GroupBox76", u"TAMPER  AP");
    s.caption(u"GroupBox9", u"MANTENIMIENTO ");
    s.caption(u"GroupBox106", u"MOSTRAR ZONA");
    s.caption(u"GroupBox53", u"MOSTRAR ESTADO");
    s.caption(u"GroupBox11", u"RUIDO RADIO");
    s.caption(u"GroupBox126", u"SIRENA EN TECLADO");
    s.caption(u"GroupBox100", u"AUTOTEST (h)");
    s.caption(ctl::AnswerRingsGroup, u"NÚMERO RINGS");
    s.caption(ctl::EventDelayGroup, u"RETARDO ENTRE EVENTOS(Sec.)");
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
    // The numbers of the labels say nothing about their place or meaning. Label44 and Label46 both
    // give hours, Label45 days, Label47 and Label48 minutes, and the last two differ by a full
    // stop. Go by the object name when changing one, since a search for the text may find the
    // wrong label.
    s.caption(u"Label15", u"TAMPER SISTEMA");
    s.caption(u"Label8", u"HABILITADO");
    s.caption(u"Label20", u"TAMPER PERIFERICOS");
    s.caption(u"Label3", u"PAUSA DE SIRENA(Sec.)");
    s.caption(u"Label4", u"CICLOS DE SIRENA");
    s.caption(u"Label7", u"DURACIÓN SIRENA(Sec.)");
    s.caption(u"Label44", u"HORAS");
    s.caption(u"Label46", u"HORAS");
    s.caption(u"Label48", u"MINUTOS.");
    s.caption(u"Label45", u"DIAS");
    s.caption(u"Label47", u"MINUTOS");
    s.caption(ctl::LearningSignalRadio, u"TIPO DE SEÑAL DE APRENDIZAJE");
    s.caption(ctl::BatteryChargeRadio, u"CARGA DE BATERÍA");
    // The list is recorded before the index, so a visitor can fill the group first and select in
    // it afterwards. The other way round the selection would come while the group has no items
    // yet.
    s.items(ctl::LearningSignalRadio, u"DataSource_ParVari", u"_TipoApprendimento",
            {u"CUALQUIEN SEÑAL", u"SOLO TECLA LEARN"});
    // The position of the item goes into value, not into index, which stays -1 in such an entry
    // because it counts tabs and columns. 0 is the first item of the list above.
    s.itemIndex(ctl::LearningSignalRadio, 0);
    s.items(ctl::BatteryChargeRadio, u"DataSource_ParVari", u"_RicaricaBatteria", {u"LENTO", u"RAPIDO"});
    s.itemIndex(ctl::BatteryChargeRadio, 0);
    s.items(ctl::LineTamperTypeBox, u"DataSource_ParVari", u"_TipoTamperLinea", LineTerminationTexts);
    // Instead of a fixed position this entry asks for the item equal to the current value of the
    // field. It comes after the list, or there would be nothing to match; a value that is not
    // among LineTerminationTexts leaves no item selected. It is the one entry of this kind in the
    // data, so a visitor that skips the kind leaves just this box without its selection.
    s.selectFieldValue(ctl::LineTamperTypeBox, u"DataSource_ParVari", u"_TipoTamperLinea");
    // Page 6 (TabSheet7)
    s.caption(u"GroupBox43", u"PARTICIONES");
    s.caption(ctl::PartitionZoneLinksGroup, u"ENLACE ZONAS");
    s.caption(u"GroupBox41", u"ZONAS");
    s.column(ctl::PartitionsGrid, 0, u"DataSource_Parziali", u"_ID", u"N°");
    s.column(ctl::PartitionsGrid, 1, u"DataSource_Parziali", u"_Nome", u"PARTICIONES");
    // The exit time is picked from the numbers 0 to 240, recorded in designTexts for
    // ctl::ExitTimeEditor with the same source and field. The items are bare numbers, so the unit
    // is given by this title alone.
    s.column(ctl::PartitionsGrid, 2, u"DataSource_Parziali", u"_TempoUscita", u"TIEMPO DE SALIDA (Sec.)");
    s.column(ctl::PartitionsGrid, 3, u"DataSource_Parziali", u"_Msg1", u"MENSAJE");
    s.column(ctl::PartitionZoneCandidatesGrid, 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(ctl::PartitionZoneCandidatesGrid, 1, u"DataSource_Ingressi", u"_Nome", u"ENLACE ZONAS");
    // The sources of a pair have similar names. Candidate zones come from DataSource_Ingressi and
    // linked ones from DataSource_Zone; for the groups on the next page, candidate partitions come
    // from DataSource_Parziali and linked ones from DataSource_Partial. Swapping the two would
    // show candidates in place of links, with no difference in the fields to give it away.
    s.column(ctl::PartitionZoneLinksGrid, 0, u"DataSource_Zone", u"_ID", u"N°");
    s.column(ctl::PartitionZoneLinksGrid, 1, u"DataSource_Zone", u"_Nome", u"ZONAS");
    // Page 7 (TabSheet9)
    s.caption(u"GroupBox54", u"GRUPOS");
    s.caption(u"GroupBox60", u"PARTICIONES");
    s.caption(ctl::GroupPartitionLinksGroup, u"ENLACE PARTICIONES");
    s.column(ctl::GroupsGrid, 0, u"DataSource_Group", u"_ID", u"N°");
    s.column(ctl::GroupsGrid, 1, u"DataSource_Group", u"_Nome", u"GRUPOS");
    s.column(ctl::GroupsGrid, 2, u"DataSource_Group", u"_Msg1", u"MENSAJE");
    s.column(ctl::GroupPartitionCandidatesGrid, 0, u"DataSource_Parziali", u"_ID", u"N°");
    s.column(ctl::GroupPartitionCandidatesGrid, 1, u"DataSource_Parziali", u"_Nome", u"PARTICIONES");
    s.column(ctl::GroupPartitionLinksGrid, 0, u"DataSource_Partial", u"_ID", u"N°");
    s.column(ctl::GroupPartitionLinksGrid, 1, u"DataSource_Partial", u"_Nome", u"ETIQUETA");
    // Page 8 (TabSheet10)
    s.caption(u"DBCheckBox120", u"SUPERVISION");
    // Supervision and tamper boxes come as neighbours: an even number for supervision and the next
    // odd one for tamper, from 118 and 119 up to 132 and 133, then 143 and 144 the other way round
    // in parity. DBCheckBox138 has supervision alone, since 139 already belongs to the numbered
    // boxes below. That makes ten supervision texts and nine tamper texts.
    s.caption(u"DBCheckBox122", u"SUPERVISION");
    s.caption(u"DBCheckBox124", u"SUPERVISION");
    s.caption(u"DBCheckBox126", u"SUPERVISION");
    s.caption(u"DBCheckBox132", u"SUPERVISION");
    s.caption(u"DBCheckBox138", u"SUPERVISION");
    s.caption(u"DBCheckBox128", u"SUPERVISION");
    s.caption(u"DBCheckBox118", u"SUPERVISION");
    s.caption(u"DBCheckBox130", u"SUPERVISION");
    s.caption(u"DBCheckBox143", u"SUPERVISION");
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
    // The LED boxes are split between the two sets: this one is captioned by the routine, while
    // DBCheckBox102, 103 and 110 get the same text from designTexts. The group boxes titled LED a
    // little further down are separate controls, so a change of the word has to be made in all
    // three places.
    s.caption(ctl::DeviceType1LedCheck, u"LED");
    s.caption(u"DBCheckBox108", u"WAKEUP");
    s.caption(u"DBCheckBox109", u"WAKEUP");
    // Forty boxes read 1 to 4 and are listed by digit, not by group. By number they form ten sets
    // of four: 139..142, then 145..148 and so on up to 177..180. Within a set the digits rise with
    // the number, so 149 reads 1, 150 reads 2, 151 reads 3 and 152 reads 4. The gap at 143 and 144
    // is taken by a supervision and a tamper box.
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
    // Two radio groups have the sensitivity title, this one and DBRadioGroup17, and both get their
    // items further down. GroupBox138 and GroupBox137 have the same title but are other controls,
    // with no items.
    s.caption(ctl::DeviceType3SensitivityRadio, u"SENSIBILIDAD");
    s.caption(u"DBRadioGroup17", u"SENSIBILIDAD");
    // Ten radio groups, DBRadioGroup21 to 30, have this caption, and so have ten group boxes
    // below, numbered 132, 143..149, 161 and 162. No items are recorded for these radio groups in
    // either set, so EditorItemList gives nullptr for them.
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
    // Like TabSheet29 on page 4, the sheets from here on are captioned by their own object names,
    // so no tab index is kept for them. Moving a sheet needs no change in this block. Another
    // sheet, TabSheet44, gets its text from designTexts, so the routine's entries alone do not
    // name it.
    s.caption(ctl::RemotesSheet, u"MANDOS");
    s.caption(ctl::SirensSheet, u"SIRENA");
    s.caption(ctl::RadioDevicesSheet, u"DISPOSITIVOS");
    s.caption(ctl::RadioKeypadsSheet, u"RADIO KEYBOARD");
    s.caption(ctl::RepeatersSheet, u"RADIO REPEATER");
    s.caption(ctl::Radio868Sheet, u"MHz Zirel");
    s.column(ctl::Radio433Grid, 0, u"DataSource_RadioDevice", u"_ID", u"N°");
    s.column(ctl::Radio433Grid, 1, u"DataSource_RadioDevice", u"_ExpNum", u"Exp. N°");
    s.column(ctl::Radio433Grid, 2, u"DataSource_RadioDevice", u"_Nome", u"NOMBRE");
    s.column(ctl::Radio433Grid, 3, u"DataSource_RadioDevice", u"_NomeDevice", u"TIPO");
    s.column(ctl::Radio433Grid, 4, u"DataSource_RadioDevice", u"_Batt", u"BATERÍA.");
    s.column(ctl::Radio433Grid, 5, u"DataSource_RadioDevice", u"_Segnale", u"SEÑAL");
    s.column(ctl::Radio433Grid, 6, u"DataSource_RadioDevice", u"_Supervisione", u"SUPERVISION");
    // The five link columns share one title, and the field tells them apart: _InputN is column N +
    // 6. A column cannot be found by its title here, so code has to go by index or field.
    s.column(ctl::Radio433Grid, 7, u"DataSource_RadioDevice", u"_Input1", u"ENLACE ZONAS");
    s.column(ctl::Radio433Grid, 8, u"DataSource_RadioDevice", u"_Input2", u"ENLACE ZONAS");
    s.column(ctl::Radio433Grid, 9, u"DataSource_RadioDevice", u"_Input3", u"ENLACE ZONAS");
    s.column(ctl::Radio433Grid, 10, u"DataSource_RadioDevice", u"_Input4", u"ENLACE ZONAS");
    s.column(ctl::Radio433Grid, 11, u"DataSource_RadioDevice", u"_Input5", u"ENLACE ZONAS");
    // Five grids read this one source: remotes, sirens, devices, keypads and repeaters. Their
    // columns 0 to 4 show the same five fields, and the devices grid alone goes on, with _Input1
    // to _Input3 at 5 to 7. Nothing in these entries says which records belong to which grid; the
    // source and the fields are equal, so that choice is made outside this data.
    s.column(ctl::RemotesGrid, 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(ctl::RemotesGrid, 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(ctl::RemotesGrid, 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(ctl::RemotesGrid, 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(ctl::RemotesGrid, 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    s.column(ctl::SirensGrid, 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(ctl::SirensGrid, 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(ctl::SirensGrid, 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(ctl::SirensGrid, 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(ctl::SirensGrid, 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    s.column(ctl::RadioDevicesGrid, 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(ctl::RadioDevicesGrid, 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(ctl::RadioDevicesGrid, 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(ctl::RadioDevicesGrid, 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(ctl::RadioDevicesGrid, 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    s.column(ctl::RadioDevicesGrid, 5, u"DataSource_RadioDeviceZirel", u"_Input1", u"ENLACE ZONAS");
    s.column(ctl::RadioDevicesGrid, 6, u"DataSource_RadioDeviceZirel", u"_Input2", u"ENLACE ZONAS");
    s.column(ctl::RadioDevicesGrid, 7, u"DataSource_RadioDeviceZirel", u"_Input3", u"ENLACE ZONAS");
    // Opens with _Nome as the reader grid does, so _ScenaryN is column N. Field and title are
    // independent of each other: the title is free text for the user, while the field is the key
    // to the data and has to match the name used there exactly.
    s.column(ctl::ScenariosGrid, 0, u"DataSource_Scenary", u"_Nome", u"PARTICIONES");
    s.column(ctl::ScenariosGrid, 1, u"DataSource_Scenary", u"_Scenary1", u"SCENARIO#1");
    s.column(ctl::ScenariosGrid, 2, u"DataSource_Scenary", u"_Scenary2", u"SCENARIO#2");
    s.column(ctl::ScenariosGrid, 3, u"DataSource_Scenary", u"_Scenary3", u"SCENARIO#3");
    s.column(ctl::ScenariosGrid, 4, u"DataSource_Scenary", u"_Scenary4", u"SCENARIO#4");
    s.column(ctl::RadioKeypadsGrid, 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(ctl::RadioKeypadsGrid, 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(ctl::RadioKeypadsGrid, 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(ctl::RadioKeypadsGrid, 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(ctl::RadioKeypadsGrid, 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    s.column(ctl::RepeatersGrid, 0, u"DataSource_RadioDeviceZirel", u"_ID", u"N°");
    s.column(ctl::RepeatersGrid, 1, u"DataSource_RadioDeviceZirel", u"_ExpNum", u"Exp. N°");
    s.column(ctl::RepeatersGrid, 2, u"DataSource_RadioDeviceZirel", u"_Nome", u"NOMBRE");
    s.column(ctl::RepeatersGrid, 3, u"DataSource_RadioDeviceZirel", u"_NomeDevice", u"TIPO");
    s.column(ctl::RepeatersGrid, 4, u"DataSource_RadioDeviceZirel", u"_ID_Radio", u"CODIGO");
    s.items(ctl::RemoteKindEditor, u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Wibra-B"});
    s.items(ctl::SirenKindEditor, u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Qerrit-B"});
    // The longest of the five lists bound to _NomeDevice, with eight items at 0 to 7. Each editor
    // offers just the kinds for its own grid, so a new kind goes into one list and not into all of
    // them. Adding it at the end keeps the positions of the others.
    s.items(ctl::RadioDeviceKindEditor, u"DataSource_RadioDeviceZirel", u"_NomeDevice",
            {u"", u"Marlo-B", u"Pesket-B", u"Tundel-B", u"Tundel-BX", u"Grenlow-B", u"Halvet-B", u"Okrin-B"});
    s.items(ctl::RadioKeypadKindEditor, u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Vashti-B"});
    s.items(ctl::RepeaterKindEditor, u"DataSource_RadioDeviceZirel", u"_NomeDevice", {u"", u"Dassock-B"});
    s.items(ctl::DeviceType3SensitivityRadio, u"DataSource_RadioDeviceZirel", u"_RemCrt_Sensibility",
            {u"ALTA", u"MEDIA", u"BAJA"});
    // Index 1 of the three items is MEDIA, so the group starts in the middle and not on its first
    // item. The number is tied to the order of the list above: with a new item put in front, the
    // same 1 would select ALTA.
    s.itemIndex(ctl::DeviceType3SensitivityRadio, 1);
    // The second group on the field _RemCrt_Sensibility. Its items and start index equal those of
    // the group above and have to change together with them, or the same stored value would fit
    // one group and not the other.
    s.items(u"DBRadioGroup17", u"DataSource_RadioDeviceZirel", u"_RemCrt_Sensibility", {u"ALTA", u"MEDIA", u"BAJA"});
    s.itemIndex(u"DBRadioGroup17", 1);
    // The four OUT groups have four items, the four PRG groups below only three, as "--" is left
    // out there. All eight start on index 1, which is ON in both forms, so the shorter list needs
    // no other number.
    s.items(ctl::RemoteKey1OutputModeRadio, u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_OUT1",
            {u"OFF", u"ON", u"ON/OFF", u"--"});
    s.itemIndex(ctl::RemoteKey1OutputModeRadio, 1);
    // The numbers of the controls do not follow the keys. OUT2, OUT3 and OUT4 belong to
    // DBRadioGroup9, 13 and 15, while PRG1 to PRG4 belong to 10, 11, 12 and 14. The field in the
    // call shows which key a group is for, not the digits in its name. The itemIndex line after
    // each list repeats the control's name and has to name the same group, or one group is left
    // without a start selection.
    s.items(u"DBRadioGroup9", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_OUT2", {u"OFF", u"ON", u"ON/OFF", u"--"});
    s.itemIndex(u"DBRadioGroup9", 1);
    s.items(u"DBRadioGroup13", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_OUT3", {u"OFF", u"ON", u"ON/OFF", u"--"});
    s.itemIndex(u"DBRadioGroup13", 1);
    s.items(u"DBRadioGroup15", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_OUT4", {u"OFF", u"ON", u"ON/OFF", u"--"});
    s.itemIndex(u"DBRadioGroup15", 1);
    s.items(u"DBRadioGroup10", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_PRG1", {u"OFF", u"ON", u"ON/OFF"});
    s.itemIndex(u"DBRadioGroup10", 1);
    s.items(u"DBRadioGroup11", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_PRG2", {u"OFF", u"ON", u"ON/OFF"});
    s.itemIndex(u"DBRadioGroup11", 1);
    s.items(u"DBRadioGroup12", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_PRG3", {u"OFF", u"ON", u"ON/OFF"});
    s.itemIndex(u"DBRadioGroup12", 1);
    s.items(u"DBRadioGroup14", u"DataSource_RadioDeviceZirel", u"_RemCrt_ONOFF_PRG4", {u"OFF", u"ON", u"ON/OFF"});
    s.itemIndex(u"DBRadioGroup14", 1);
    // Page 9 (TabSheet11)
    s.column(ctl::SystemEventsGrid, 0, u"DataSource_Eventi_Sistema", u"_ID", u"ID");
    // The titles come from one array in step with the columns: element k heads column k + 1, so
    // element 0 goes over _Nome and the elements 1 to 8 over _Tel1 to _Tel8. The array needs at
    // least nine elements for this, and a new one put in the middle would shift all the headings
    // after it.
    s.column(ctl::SystemEventsGrid, 1, u"DataSource_Eventi_Sistema", u"_Nome", EventPhoneTitles[0]);
    s.column(ctl::SystemEventsGrid, 2, u"DataSource_Eventi_Sistema", u"_Tel1", EventPhoneTitles[1]);
    s.column(ctl::SystemEventsGrid, 3, u"DataSource_Eventi_Sistema", u"_Tel2", EventPhoneTitles[2]);
    s.column(ctl::SystemEventsGrid, 4, u"DataSource_Eventi_Sistema", u"_Tel3", EventPhoneTitles[3]);
    s.column(ctl::SystemEventsGrid, 5, u"DataSource_Eventi_Sistema", u"_Tel4", EventPhoneTitles[4]);
    s.column(ctl::SystemEventsGrid, 6, u"DataSource_Eventi_Sistema", u"_Tel5", EventPhoneTitles[5]);
    s.column(ctl::SystemEventsGrid, 7, u"DataSource_Eventi_Sistema", u"_Tel6", EventPhoneTitles[6]);
    s.column(ctl::SystemEventsGrid, 8, u"DataSource_Eventi_Sistema", u"_Tel7", EventPhoneTitles[7]);
    s.column(ctl::SystemEventsGrid, 9, u"DataSource_Eventi_Sistema", u"_Tel8", EventPhoneTitles[8]);
    // Filled from the same array as the editor for the zones' call types on page 1, but as an
    // entry and a copy of its own. The two lists cannot drift apart as long as both lines name
    // CallTypeTexts.
    s.items(ctl::EventCallTypeEditor, CallTypeTexts);
    // Page 10 (TabSheet12)
    s.tab(ctl::ContactIdPages, 0, u"PARÁMETROS LINEA TELEFONICA");
    s.tab(ctl::ContactIdPages, 1, u"EVENTOS CID");
    s.tab(ctl::ContactIdPages, 2, u"CODIGO 4+2");
    s.tab(ctl::ContactIdPages, 3, u"PARAMETROS DE RED");
    s.tab(ctl::ContactIdPages, 4, u"PARAMETROS DEL SISTEMA");
    s.caption(u"GroupBox75", u"IP-DOMINIO/PUERTO");
    s.caption(u"GroupBox127", u"Corvane LIFE TEST MONITOR");
    s.caption(u"GroupBox128", u"PHONE NUM. (SMS BACKUP)");
    s.caption(ctl::CallParametersGroup, u"PARAMETROS DE LLAMADA");
    s.caption(u"GroupBox111", u"AMPLITUD DTMF EN GSM");
    s.caption(u"GroupBox113", u"MAX INTENTOS");
    s.caption(u"GroupBox114", u"RESTAURACIÓN ZONA");
    s.caption(u"GroupBox129", u"RESTAURACIÓN ZONA RETARDADA");
    s.caption(u"GroupBox49", u"CMS PARAMETERS");
    s.caption(u"GroupBox22", u"(USUARIOS)");
    s.caption(u"GroupBox16", u"(ZONAS)");
    s.caption(u"GroupBox25", u"(EVENTOS)");
    // Address and port labels occur twice with the same texts, Label22 with Label23 and Label26
    // with Label27, and the backup pair Label24 and Label25 lies between them by number. The colon
    // is part of the recorded text, so nothing that shows it has to add one.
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
    // The labels for the partitions are Label32 to Label35 for 1 to 4 and ctl:: constants for 5 to
    // 8, the same split as for the check boxes on page 5. To the sink both forms are plain object
    // names, and a loop over the eight has to know about the two sorts.
    s.caption(u"Label32", u"ID PARTICION 1");
    s.caption(u"Label33", u"ID PARTICION 2");
    s.caption(u"Label34", u"ID PARTICION 3");
    s.caption(u"Label35", u"ID PARTICION 4");
    s.caption(ctl::PartitionId5Label, u"ID PARTICION 5");
    s.caption(ctl::PartitionId6Label, u"ID PARTICION 6");
    s.caption(ctl::PartitionId7Label, u"ID PARTICION 7");
    s.caption(ctl::PartitionId8Label, u"ID PARTICION 8");
    s.column(ctl::ReceiversGrid, 0, u"DataSource_ContactID", u"_ID", u"N°");
    s.column(ctl::ReceiversGrid, 1, u"DataSource_ContactID", u"_Nome", u"ETIQUETA");
    s.column(ctl::ReceiversGrid, 2, u"DataSource_ContactID", u"_PrefixPSTN", u"Prefijo PSTN");
    s.column(ctl::ReceiversGrid, 3, u"DataSource_ContactID", u"_PrefixGSM", u"Prefijo GSM");
    s.column(ctl::ReceiversGrid, 4, u"DataSource_ContactID", u"_Tel", u"NUMERO");
    // The field is bound in designTexts to ctl::ReceiverProtocolEditor, which offers three
    // protocol names. The column therefore shows a name out of that list and no number.
    s.column(ctl::ReceiversGrid, 5, u"DataSource_ContactID", u"_FPT_Cod", u"CODIFY");
    s.column(ctl::ContactIdEventsGrid, 0, u"DataSource_ContactID_Eventi", u"_ID", u"N°");
    s.column(ctl::ContactIdEventsGrid, 1, u"DataSource_ContactID_Eventi", u"_Nome", u"EVENTO");
    s.column(ctl::ContactIdEventsGrid, 2, u"DataSource_ContactID_Eventi", u"_CodiceIDC", u"CODIGO CID ");
    // This column pushes the telephones one place on: _TelN is column N + 2 here but N + 1 in the
    // grid of page 9. The space at the end of the title belongs to the text and would count as a
    // character if a width were computed from it.
    s.column(ctl::ContactIdEventsGrid, 3, u"DataSource_ContactID_Eventi", u"_Tel1", u"TELEFONO 1");
    s.column(ctl::ContactIdEventsGrid, 4, u"DataSource_ContactID_Eventi", u"_Tel2", u"TELEFONO 2");
    s.column(ctl::ContactIdEventsGrid, 5, u"DataSource_ContactID_Eventi", u"_Tel3", u"TELEFONO 3");
    s.column(ctl::ContactIdEventsGrid, 6, u"DataSource_ContactID_Eventi", u"_Tel4", u"TELEFONO 4");
    s.column(ctl::ContactIdEventsGrid, 7, u"DataSource_ContactID_Eventi", u"_Tel5", u"TELEFONO 5");
    s.column(ctl::ContactIdEventsGrid, 8, u"DataSource_ContactID_Eventi", u"_Tel6", u"TELEFONO 6");
    s.column(ctl::ContactIdEventsGrid, 9, u"DataSource_ContactID_Eventi", u"_Tel7", u"TELEFONO 7");
    s.column(ctl::ContactIdEventsGrid, 10, u"DataSource_ContactID_Eventi", u"_Tel8", u"TELEFONO 8");
    s.column(ctl::UserReportCodesGrid, 0, u"DataSource_Utenti", u"_ID", u"N°");
    s.column(ctl::UserReportCodesGrid, 1, u"DataSource_Utenti", u"_Nome", u"USUARIO");
    // Users have two report codes, zones three and system events one, in three grids that follow
    // each other. For each of the three sources designTexts records an editor with the texts "00"
    // to "FF", so the codes are chosen as two hex digits.
    s.column(ctl::UserReportCodesGrid, 2, u"DataSource_Utenti", u"_FPT_Ins", u"ARMADO");
    s.column(ctl::UserReportCodesGrid, 3, u"DataSource_Utenti", u"_FPT_Dis", u"DESARMADO");
    s.column(ctl::ZoneReportCodesGrid, 0, u"DataSource_Ingressi", u"_ID", u"N°");
    s.column(ctl::ZoneReportCodesGrid, 1, u"DataSource_Ingressi", u"_Nome", u"ZONA");
    s.column(ctl::ZoneReportCodesGrid, 2, u"DataSource_Ingressi", u"_FPT_AllZona", u"ALARMA");
    s.column(ctl::ZoneReportCodesGrid, 3, u"DataSource_Ingressi", u"_FPT_RipAllZona", u"RESTAURACIÓN");
    s.column(ctl::ZoneReportCodesGrid, 4, u"DataSource_Ingressi", u"_FPT_CodEscZona", u"BYPASS");
    s.column(ctl::SystemReportCodesGrid, 0, u"DataSource_FPT", u"_ID", u"N°");
    s.column(ctl::SystemReportCodesGrid, 1, u"DataSource_FPT", u"_Nome", u"EVENTO");
    s.column(ctl::SystemReportCodesGrid, 2, u"DataSource_FPT", u"_Code", u"CODIGO");
    // Page 11 (TabSheet13)
    s.caption(ctl::TimersGroup, u"TEMPORIZADORES");
    s.caption(ctl::DaysGroup, u"DIAS");
    s.caption(u"GroupBox118", u"ALERTA TIEMPO");
    s.caption(u"GroupBox90", u"FECHA DE EXCLUSIÓN (DD/MM)");
    s.column(ctl::DaysGrid, 0, u"DataSource_Time_Day", u"_ID", u"N°");
    s.column(ctl::DaysGrid, 1, u"DataSource_Time_Day", u"_Nome", u"DIA");
    s.column(ctl::TimersGrid, 0, u"DataSource_Time_Timers", u"_ID", u"N°");
    s.column(ctl::TimersGrid, 1, u"DataSource_Time_Timers", u"_Nome", u"TEMPORIZADOR");
    s.column(ctl::TimersGrid, 2, u"DataSource_Time_Timers", u"_Ora", u"HORA");
    // The eight columns for _DataEscusione1 to _DataEscusione8, at N + 2, are titled with a single
    // space. The heading stays blank, but the text is not empty: its length of 1 is what the width
    // computed below is based on.
    s.column(ctl::TimersGrid, 3, u"DataSource_Time_Timers", u"_DataEscusione1", u" ");
    s.column(ctl::TimersGrid, 4, u"DataSource_Time_Timers", u"_DataEscusione2", u" ");
    s.column(ctl::TimersGrid, 5, u"DataSource_Time_Timers", u"_DataEscusione3", u" ");
    s.column(ctl::TimersGrid, 6, u"DataSource_Time_Timers", u"_DataEscusione4", u" ");
    s.column(ctl::TimersGrid, 7, u"DataSource_Time_Timers", u"_DataEscusione5", u" ");
    s.column(ctl::TimersGrid, 8, u"DataSource_Time_Timers", u"_DataEscusione6", u" ");
    s.column(ctl::TimersGrid, 9, u"DataSource_Time_Timers", u"_DataEscusione7", u" ");
    s.column(ctl::TimersGrid, 10, u"DataSource_Time_Timers", u"_DataEscusione8", u" ");
    // Has to follow the eight columns above, as it reads their titles back out of the list. Each
    // title has one character, so each width is 4 * 1 = 4 pixels. Eight ColumnWidth entries are
    // added; the columns 0 to 2 lie outside the range and get none. Giving one of the eight a
    // title of four characters would make that column 16 pixels wide.
    s.columnWidthsFromTitles(ctl::TimersGrid, 3, 10, 4);
    // Users, partitions and outputs of the time programs are shown by three grids of equal shape
    // over three sources of their own. These are not the sources of the pages where users,
    // partitions and outputs are edited, so a column added there does not become available here.
    s.column(ctl::TimerUsersGrid, 0, u"DataSource_Time_Utenti", u"_ID", u"N°");
    s.column(ctl::TimerUsersGrid, 1, u"DataSource_Time_Utenti", u"_Nome", u"USUARIO");
    s.column(ctl::TimerUsersGrid, 2, u"DataSource_Time_Utenti", u"_OnOff", u"ACCIÓN");
    s.column(ctl::TimerPartitionsGrid, 0, u"DataSource_Time_Parziali", u"_ID", u"N°");
    s.column(ctl::TimerPartitionsGrid, 1, u"DataSource_Time_Parziali", u"_Nome", u"PARTICIONES");
    s.column(ctl::TimerPartitionsGrid, 2, u"DataSource_Time_Parziali", u"_OnOff", u"ACCIÓN");
    s.column(ctl::TimerOutputsGrid, 0, u"DataSource_Time_Uscite", u"_ID", u"N°");
    s.column(ctl::TimerOutputsGrid, 1, u"DataSource_Time_Uscite", u"_Nome", u"SALIDAS");
    s.column(ctl::TimerOutputsGrid, 2, u"DataSource_Time_Uscite", u"_OnOff", u"ACCIÓN");
    s.column(ctl::ExclusionPeriodsGrid, 0, u"DataSource_Time_Esclusione_Data", u"_ID", u"N°");
    s.column(ctl::ExclusionPeriodsGrid, 1, u"DataSource_Time_Esclusione_Data", u"_Nome", u"Exclusion");
    // The form of the date, day before month and no year, is told to the user by this title and
    // the next. The entries hold no rule that checks it.
    s.column(ctl::ExclusionPeriodsGrid, 2, u"DataSource_Time_Esclusione_Data", u"_Data1", u"FECHA INICIO(DD/MM)");
    s.column(ctl::ExclusionPeriodsGrid, 3, u"DataSource_Time_Esclusione_Data", u"_Data2", u"FECHA FIN(DD/MM)");
    // The field is called _OnOff for all three editors, but the users' list is EnableStateTexts
    // and the other two take EnableStateTextsAlt. Which texts are offered thus depends on the
    // source as well as on the field, and a lookup by the field name alone could pick the wrong
    // list.
    s.items(ctl::TimerUserActionEditor, u"DataSource_Time_Utenti", u"_OnOff", EnableStateTexts);
    s.items(ctl::TimerPartitionActionEditor, u"DataSource_Time_Parziali", u"_OnOff", EnableStateTextsAlt);
    s.items(ctl::TimerOutputActionEditor, u"DataSource_Time_Uscite", u"_OnOff", EnableStateTextsAlt);
    // Page 12 (TabSheet14)
    s.caption(u"GroupBox91", u"FALLA DE VAC");
    s.caption(u"GroupBox92", u"BATERÍA");
    s.caption(u"GroupBox93", u"TAMPER");
    s.caption(u"GroupBox95", u"TAMPER LINEA");
    s.caption(u"GroupBox96", u"TAMPER PERIFERICO");
    s.caption(u"GroupBox97", u"FALLA SEÑAL GSM");
    s.caption(ctl::PstnFailureBlockGroup, u"FALLA LINEA TELEFONICA");
    s.caption(u"GroupBox119", u"FALLA DE INTERCONEXION");
    s.caption(u"GroupBox102", u"ARMADO BLOQUEADO POR INACTIVIDAD INALÁMBRICA");
    // Page 14 (TabSheet22)
    s.caption(ctl::VoiceCallGroup, u"LLAMAD DE VOZ");
    s.caption(u"GroupBox36", u"VERIFICA TONO DIAL");
    s.caption(u"GroupBox56", u"CONTROL DE LINEA");
    s.caption(u"GroupBox105", u"AMPLITUD DTMF EN PSTN");
    s.caption(ctl::ContactIdCallGroup, u"ADEMCO CALL");
    s.caption(u"GroupBox47", u"VERIFICAR RINGBACK");
    s.caption(u"GroupBox52", u"PAUSA RINGBACK");
    s.caption(ctl::AnsweringMachineGroup, u"SKYP RESPUESTA MAQUINA");
    s.caption(u"Label43", u"Esperando marcación");
    // Both priority boxes take the same CommModeTexts, so a mode added there turns up in both.
    // They differ in the field they are bound to. No start selection is recorded for either of
    // them.
    s.items(ctl::VoicePriorityBox, u"DataSource_Tremavo", u"_PSTN_VoicePriority", CommModeTexts);
    s.items(ctl::ContactIdPriorityBox, u"DataSource_Tremavo", u"_PSTN_ContactIdPriority", CommModeTexts);
    // Page 15 (TabSheet31)
    s.column(ctl::EventLogGrid, 0, u"DataSource_Log", u"_ColorEvent", u" ");
    // Column 0, just above, is titled with a space and shows _ColorEvent, so the number of the
    // event is at 1 and not at 0 as in most grids. The 1 at the end of the fields from _Categoria1
    // to _Reading1 belongs to their names and is no column number.
    s.column(ctl::EventLogGrid, 1, u"DataSource_Log", u"_ID", u"N°");
    s.column(ctl::EventLogGrid, 2, u"DataSource_Log", u"_Categoria1", u"TIPO DE EVENTO");
    s.column(ctl::EventLogGrid, 3, u"DataSource_Log", u"_IDEvento1", u"DESCRIPCIÓN DEL EVENTO");
    s.column(ctl::EventLogGrid, 4, u"DataSource_Log", u"_Arg1", u"OBJECTO");
    // No title is passed, because it contains the date separator. The call marks the entry, and
    // the title is put together each time the list is replayed: with "-" as separator it reads
    // FECHA-HORA. Replaced by a plain column() call, the title would keep the same separator
    // however the setting changes.
    s.dateTimeColumn(ctl::EventLogGrid, 5, u"DataSource_Log", u"_DataOra1");
    s.column(ctl::EventLogGrid, 6, u"DataSource_Log", u"_Reading1", u"LEIDO");
    s.items(ctl::EventLogTextsBox, EventLogTexts);
    // Page 16 (TabSheet27)
    s.caption(ctl::CloudEnableCheck, u"HABILITAR SERVICIO CLOUD");
    s.caption(ctl::NotifyArmingCheck, u"ARMADO");
    s.caption(ctl::NotifyUsersCheck, u"USUARIOS");
    s.caption(ctl::NotifyAlarmsCheck, u"ALARMAS");
    s.caption(u"GroupBox120", u"IDENTIFICACIÓN");
    s.caption(ctl::LanGroup, u"CONFIGURACION LAN");
    s.caption(u"GroupBox122", u"CLOUD");
    s.caption(u"GroupBox115", u"NOTIFICACION");
    s.caption(u"GroupBox72", u"CONFIGURACION GPRS");
    // Two pairs of labels ask for a user and a password: Label1 with Label5, and Label19 with
    // Label21. The second pair is in mixed case, which tells them apart for a reader, but only the
    // object name ties a text to its label.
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
    s.caption(ctl::CloudUrl2Label, u"URL2");
    s.caption(ctl::CloudUrl3Label, u"URL3");
    s.caption(u"Label18", u"APN");
    s.caption(u"Label19", u"Nombre Usuario");
    s.caption(u"Label21", u"Contraseña");
    s.caption(u"Label49", u"NETWORK SETUP");
    // Page 17 (TabSheet28)
    s.caption(ctl::MessageWordsSheet, u"EDICION DE TEXTO");
    // The single column of this grid, so it is number 0 and has no _ID beside it. The sheet
    // caption just above supplies the tab text that the list of main tabs leaves out at index 17.
    s.column(ctl::MessageWordsGrid, 0, u"DataSource_Messaggi", u"_Messaggio", u"ETIQUETA");
    // Page 18 (TabSheet43)
    s.caption(u"GroupBox117", u"PRIORIDAD");
    // The four groups offer the same five choices in the same order, so an index means the same in
    // each: 0 is NINGUNO, 1 PSTN, 2 GSM, 3 2G/3G and 4 LAN. The list is written out four times and
    // has to be changed in all four, or equal indexes would stand for different networks.
    s.items(ctl::Priority1Radio, u"DataSource_Tremavo", u"_Net_Priority1",
            {u"NINGUNO", u"PSTN", u"GSM", u"2G/3G", u"LAN"});
    // The first priority starts on PSTN, while the three groups below start on index 0, NINGUNO.
    // With the initial selections alone, one network is thus in use and no network is named twice.
    s.itemIndex(ctl::Priority1Radio, 1);
    s.items(ctl::Priority2Radio, u"DataSource_Tremavo", u"_Net_Priority2",
            {u"NINGUNO", u"PSTN", u"GSM", u"2G/3G", u"LAN"});
    s.itemIndex(ctl::Priority2Radio, 0);
    s.items(ctl::Priority3Radio, u"DataSource_Tremavo", u"_Net_Priority3",
            {u"NINGUNO", u"PSTN", u"GSM", u"2G/3G", u"LAN"});
    s.itemIndex(ctl::Priority3Radio, 0);
    s.items(ctl::Priority4Radio, u"DataSource_Tremavo", u"_Net_Priority4",
            {u"NINGUNO", u"PSTN", u"GSM", u"2G/3G", u"LAN"});
    s.itemIndex(ctl::Priority4Radio, 0);
}

// Fills a second list through the same sink type, so the two sets stay apart and forEachDesignText
// replays this one alone. Where both sets give a text of the same kind or an item list for one
// name, the caption routine's wins in the lookups. A control can have its caption in one set and
// its items in the other, as the code length group and the four priority groups do, so neither set
// is complete without the other.
void designTexts(CaptionSink &s)
{
    // Texts the caption routine leaves as the design gives them.
    s.caption(u"DBCheckBox35", u"OFF");
    // Thirty check boxes get the same OFF in this block. No check box caption ON is recorded in
    // either set, so whatever changes the text with the state has to supply that word itself.
    s.caption(u"DBCheckBox16", u"OFF");
    s.caption(ctl::SpeakerphoneCheck, u"OFF");
    s.caption(u"DBCheckBox6", u"OFF");
    s.caption(u"DBCheckBox34", u"OFF");
    s.caption(u"DBCheckBox17", u"OFF");
    s.caption(u"DBCheckBox19", u"OFF");
    s.caption(u"DBCheckBox39", u"OFF");
    s.caption(u"DBCheckBox11", u"OFF");
    s.caption(ctl::ShowZonesCheck, u"OFF");
    s.caption(ctl::PassingRingCheck, u"OFF");
    s.caption(ctl::AcceptCallsCheck, u"OFF");
    s.caption(u"DBCheckBox40", u"OFF");
    s.caption(u"DBCheckBox2", u"OFF");
    s.caption(u"DBCheckBox1", u"OFF");
    s.caption(ctl::RestoreDelayCheck, u"OFF");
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
    s.caption(ctl::GprsEnableCheck, u"OFF");
    s.caption(ctl::ClockLabel, u"----------");
    s.caption(u"TabSheet44", u"433 Mhz");
    s.caption(u"DBCheckBox102", u"LED");
    s.caption(u"DBCheckBox103", u"LED");
    s.caption(u"DBCheckBox110", u"LED");
    // Four group boxes share the title OUTPUT, and four sets of numbered check boxes follow.
    // Nothing in the entries tells which set stands in which group box, so the order of the lines
    // must not be taken for that relation.
    s.caption(u"GroupBox33", u"OUTPUT");
    s.caption(u"GroupBox59", u"OUTPUT");
    s.caption(u"GroupBox32", u"OUTPUT");
    s.caption(u"GroupBox42", u"OUTPUT");
    s.caption(u"DBCheckBox69", u"1");
    // The boxes that read 1 to 8 are listed by digit again. Three of their four sets run without a
    // break, 53..60, 61..68 and 69..76, but the one that starts here goes from 77 to 81 and then
    // from 83 to 85, because DBCheckBox82 is another box, captioned in spanishCaptions. So 6 is on
    // 58, 66, 74 and 83. Computing a box's name as the start plus the digit works for three sets
    // and fails for the fourth from 6 on.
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
    s.caption(ctl::DhcpCheck, u"DHCP");
    s.caption(u"Label50", u"TOKEN");

    // Window, menus and command tooltips.
    s.caption(u"Exit1", u"Exit");
    s.caption(u"SetUpCOM1", u"Setup");
    s.caption(u"Debug1", u"Debug");
    // Entries made with hint() have the kind Hint, and EditorCaption finds them only when asked
    // for that kind, since its default is Caption. The word DATOS is also the caption of the menu
    // item Anagrafica1; the two entries are independent, so a new wording has to be given to both.
    s.hint(u"Action1", u"DATOS");
    s.hint(u"Action20", u"Guardar");
    s.hint(u"Action18", u"Actualizar");
    s.hint(u"Action8", u"Aplicar");
    s.hint(u"Action5", u"OBTENER TODO");
    s.hint(u"Action6", u"ENVIAR TODO");
    s.hint(u"Action4", u"CONECTANDO");
    s.hint(u"Action7", u"SALIR");
    s.caption(ctl::RelayHostGroup, u"CLOUD MANAGEMENT");
    // The one initial text of an edit box in either set. It is kept as text, the way the box shows
    // it, and found with CaptionKind::Text; code that needs the port as a number has to convert
    // it.
    s.text(ctl::RelayPortEdit, u"443");

    // Parameter pages.
    s.items(ctl::CodeLengthRadio, u"DataSource_ParVari", u"_Lunghezza_codici", {u"xxxxxx", u"xxxx"});
    // Both ends are included, so 0..240 makes 241 items. As the list begins at 0, each number
    // stands at the index of the same value: "90" is item 90. The upper end is the largest number
    // the list offers for this field, so raising a limit is done here.
    s.items(ctl::CallRetryTimeBox, u"DataSource_ParVari", u"_TempoTentativiChiamate", DecimalTexts(0, 240));
    s.items(ctl::CallAttemptsBox, u"DataSource_ParVari", u"_NumTentativiChiamate", DecimalTexts(0, 9));
    s.items(ctl::MessageRepeatsBox, u"DataSource_ParVari", u"_RipetizioneMessaggio", DecimalTexts(0, 9));
    s.items(ctl::AnswerWaitBox, u"DataSource_ParVari", u"_AttesaRisposta", DecimalTexts(0, 60));
    s.items(ctl::SirenTimeBox, u"DataSource_ParVari", u"_TempoSirena", DecimalTexts(0, 240));
    s.items(ctl::SirenCyclesBox, u"DataSource_ParVari", u"_CicliSirena", DecimalTexts(0, 32));
    s.items(ctl::SirenPauseBox, u"DataSource_ParVari", u"_PausaSirena", DecimalTexts(0, 240));
    // The argument is a count and not the last value: 21 items are the steps 0 to 20 and end with
    // "2 Sec.". With 20 the list would stop at "1,9 Sec.".
    s.items(ctl::SquawkTimeBox, u"DataSource_ParVari", u"_Sqk_Time", TenthsOfSecondTexts(21));
    s.items(ctl::AutoExclusionCyclesBox, u"DataSource_ParVari", u"_CicliAutoesc", DecimalTexts(0, 10));
    s.items(ctl::MainsFailureDelayBox, u"DataSource_ParVari", u"_TimeNo220", DecimalTexts(0, 240));
    // The start hour and minute cover a whole day, 0..23 and 0..59. Of the three boxes after them,
    // days have 0..10, hours again 0..23 and minutes 0..59. Two hour boxes and two minute boxes
    // thus have equal lists, and only name and field show which belongs to the start time.
    s.items(ctl::LifeTestStartHourBox, u"DataSource_ParVari", u"_LifeTestHourStart", DecimalTexts(0, 23));
    s.items(ctl::LifeTestStartMinuteBox, u"DataSource_ParVari", u"_LifeTestMinStart", DecimalTexts(0, 59));
    s.items(ctl::LifeTestDaysBox, u"DataSource_ParVari", u"_LifeTestDay", DecimalTexts(0, 10));
    s.items(ctl::LifeTestHoursBox, u"DataSource_ParVari", u"_LifeTestHour", DecimalTexts(0, 23));
    s.items(ctl::LifeTestMinutesBox, u"DataSource_ParVari", u"_LifeTesMin", DecimalTexts(0, 59));
    s.items(ctl::AnswerRingsBox, u"DataSource_ParVari", u"_SquilliRisposta", DecimalTexts(0, 10));
    s.items(ctl::EventDelayBox, u"DataSource_ParVari", u"_DelayEventi", DecimalTexts(0, 240));
    // This list does not begin at 0: "20" is item 0 and "60" is item 40. Index and number differ
    // by 20, so a value has to be looked up by its text, and an index must not be taken for the
    // number.
    s.items(ctl::GprsSessionTimeoutBox, u"DataSource_Tremavo", u"_Net_GPRS_Session_Timeout", DecimalTexts(20, 60));
    s.items(ctl::ReceiverEncodingRadio, u"DataSource_Tremavo", u"_Net_ADEMCO_Codifica",
            {u"IT GPRS RX", u"DC 09 CID", u"DC 09 SIA"});
    // Radio groups in this set get items but no start index, as itemIndex() is called in
    // spanishCaptions alone. The two protocol groups are bound to _Net_GPRS_IP1Proto and
    // _Net_GPRS_IP2Proto and have the same order, with TCP at 0 and UDP at 1.
    s.items(ctl::GprsIp1ProtocolRadio, u"DataSource_Tremavo", u"_Net_GPRS_IP1Proto", {u"TCP", u"UDP"});
    s.items(u"DBRadioGroup20", u"DataSource_Tremavo", u"_Net_GPRS_IP2Proto", {u"TCP", u"UDP"});
    s.items(ctl::GprsMonitorTimeoutBox, u"DataSource_Tremavo", u"_Net_GPRS_Monitor_Timeout", DecimalTexts(0, 240));
    s.items(ctl::ContactIdPulseBox, u"DataSource_ParVari", u"_IDC_AmpImpulso", DecimalTexts(0, 3));
    s.items(ctl::ContactIdAttemptsBox, u"DataSource_ParVari", u"_IDC_NumTentativi", DecimalTexts(0, 10));
    s.items(ctl::ReceiverProtocolEditor, u"DataSource_ContactID", u"_FPT_Cod",
            {u"CONTACT ID", u"ADEMCO(4+2)", u"SIA FSK"});
    // All 900 numbers of three digits. "100" is item 0, so code 130 is at index 30; the difference
    // of 100 matters wherever an index is turned into a code or back.
    s.items(ctl::ContactIdCodeEditor, u"DataSource_ContactID_Eventi", u"_CodiceIDC", DecimalTexts(100, 999));
    // Ten items, "0" and then "1 Sec." to "9 Sec.". The argument is the last value here, whereas
    // TenthsOfSecondTexts takes the number of items.
    s.items(ctl::CallDelayBox, u"DataSource_Tremavo", u"_PSTN_CallDelay", WholeSecondTexts(9));
    s.items(ctl::AnsweringMachineSkipBox, u"DataSource_Tremavo", u"_PSTN_SkypSegretery", DecimalTexts(0, 10));
    s.items(ctl::DtmfLevelBox, u"DataSource_Tremavo", u"_PSTN_AmpDTMF", DecimalTexts(0, 1));
    // With 100 items the last step is 99, "9,9 Sec.", so ten full seconds cannot be chosen. The
    // decimal mark is a comma whatever the locale, because the text is put together from its two
    // digits.
    s.items(ctl::RingbackPauseBox, u"DataSource_Tremavo", u"_PSTN_PauseRingB", TenthsOfSecondTexts(100));
    s.items(ctl::GprsNetworkBox, u"DataSource_Tremavo", u"_Net_GPRS_SetNetwork", {u"AUTO", u"2G", u"3G"});
    // The priority groups have their captions here and their items and start indexes in
    // spanishCaptions. Replaying one set alone gives an unfinished group, so an editor that fills
    // its controls from this data has to run both visitors.
    s.caption(ctl::Priority1Radio, u"#1");
    s.caption(ctl::Priority2Radio, u"#2");
    s.caption(ctl::Priority3Radio, u"#3");
    s.caption(ctl::Priority4Radio, u"#4");

    // In-place editors of the grids.
    s.items(ctl::ZoneAdaptationEditor, u"DataSource_Adattamento", u"_Adattamento", AdaptationTexts());
    s.items(ctl::GsmNetworkEditor, u"DataSource_ExpGSM", u"_GSM_NetworkType", {u"OFF", u"NolvaGPRS", u"Nolva3G"});
    // The list is for the in-place editor of column 2 of ctl::PartitionsGrid, where the same field
    // is shown. The editor is a control with a name of its own, so its items are found under that
    // name and not under the grid's.
    s.items(ctl::ExitTimeEditor, u"DataSource_Parziali", u"_TempoUscita", DecimalTexts(0, 240));
    // All 256 byte values as two digits, so the index is the byte itself: "1F" is item 31. The
    // list is built anew for each of the three editors, and each entry keeps its own copy.
    s.items(ctl::UserReportCodeEditor, u"DataSource_Utenti", u"", HexByteTexts());
    s.items(ctl::ZoneReportCodeEditor, u"DataSource_Ingressi", u"", HexByteTexts());
    // Here one field is bound, _Code, since the grid of the system codes has a single code column.
    s.items(ctl::SystemReportCodeEditor, u"DataSource_FPT", u"_Code", HexByteTexts());
}

// Lists objects of the editor whether or not they have a text. StatusBar1, Timer1 and the
// splitters occur in no entry above, so a listed name is no proof that a lookup finds something:
// ctl::OutputFunctionEditor has no item list in either set, and EditorItemList gives nullptr for
// it. data() copies the array in this order and neither removes duplicates nor compares it with
// the entries. A control that is renamed therefore has to be changed here and in the entries by
// hand, unless both use the same ctl:: constant.
const QStringView objectNames[] = {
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
    ctl::CurrentTimeCheck,
    ctl::EventLogTextsBox,
    u"Connetti1",
    u"DBCheckBox1",
    u"DBCheckBox2",
    u"DBCheckBox3",
    u"DBCheckBox4",
    u"DBCheckBox5",
    u"DBCheckBox6",
    u"DBCheckBox7",
    u"DBCheckBox8",
    ctl::RestoreDelayCheck,
    ctl::ShowZonesCheck,
    u"DBCheckBox11",
    u"DBCheckBox12",
    ctl::DhcpCheck,
    ctl::NotifyArmingCheck,
    ctl::NotifyUsersCheck,
    u"DBCheckBox16",
    u"DBCheckBox17",
    ctl::NotifyAlarmsCheck,
    u"DBCheckBox19",
    ctl::GprsEnableCheck,
    u"DBCheckBox21",
    u"DBCheckBox22",
    u"DBCheckBox23",
    u"DBCheckBox24",
    ctl::LocalSquawkPartition5Check,
    ctl::LocalSquawkPartition6Check,
    ctl::LocalSquawkPartition7Check,
    ctl::LocalSquawkPartition8Check,
    u"DBCheckBox29",
    u"DBCheckBox30",
    u"DBCheckBox31",
    u"DBCheckBox32",
    ctl::RemoteSquawkPartition5Check,
    u"DBCheckBox34",
    u"DBCheckBox35",
    ctl::AcceptCallsCheck,
    ctl::PassingRingCheck,
    ctl::SpeakerphoneCheck,
    u"DBCheckBox39",
    u"DBCheckBox40",
    ctl::RemoteSquawkPartition6Check,
    u"DBCheckBox42",
    u"DBCheckBox43",
    u"DBCheckBox44",
    u"DBCheckBox45",
    u"DBCheckBox46",
    u"DBCheckBox47",
    ctl::RemoteSquawkPartition7Check,
    ctl::RemoteSquawkPartition8Check,
    ctl::CloudEnableCheck,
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
    ctl::DeviceType1LedCheck,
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
    ctl::AlarmMemorySoundCheck,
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
    ctl::ZoneWordEditor,
    ctl::ZoneCallTypeEditor,
    ctl::OutputFunctionEditor,
    ctl::VoicePriorityBox,
    ctl::PartitionWordEditor,
    ctl::ContactIdAttemptsBox,
    ctl::OutputWordEditor,
    ctl::ContactIdPriorityBox,
    ctl::UserReportCodeEditor,
    ctl::ZoneReportCodeEditor,
    ctl::GroupWordEditor,
    ctl::SystemReportCodeEditor,
    ctl::TimerUserActionEditor,
    ctl::UserTypeEditor,
    ctl::SirenPauseBox,
    ctl::SirenCyclesBox,
    ctl::SirenTimeBox,
    ctl::LineTamperTypeBox,
    ctl::LifeTestStartHourBox,
    ctl::AnswerRingsBox,
    ctl::EventDelayBox,
    ctl::MainsFailureDelayBox,
    ctl::AutoExclusionCyclesBox,
    ctl::ExitTimeEditor,
    ctl::RingbackPauseBox,
    ctl::DtmfLevelBox,
    ctl::AnsweringMachineSkipBox,
    ctl::ZoneAdaptationEditor,
    ctl::KeypadKeyEditor,
    ctl::GprsMonitorTimeoutBox,
    ctl::ZoneFunctionEditor,
    ctl::GprsSessionTimeoutBox,
    ctl::CallRetryTimeBox,
    ctl::CallAttemptsBox,
    ctl::MessageRepeatsBox,
    ctl::AnswerWaitBox,
    ctl::EventCallTypeEditor,
    ctl::SquawkTimeBox,
    ctl::GprsNetworkBox,
    ctl::CallDelayBox,
    ctl::ReceiverProtocolEditor,
    ctl::ContactIdCodeEditor,
    ctl::ContactIdPulseBox,
    ctl::LifeTestDaysBox,
    ctl::LifeTestHoursBox,
    ctl::LifeTestMinutesBox,
    ctl::LifeTestStartMinuteBox,
    ctl::GsmNetworkEditor,
    ctl::TimerPartitionActionEditor,
    ctl::TimerOutputActionEditor,
    u"DBComboBoxChange",
    u"DBComboBoxIDCChange",
    ctl::RadioDeviceKindEditor,
    ctl::RadioKeypadKindEditor,
    ctl::RepeaterKindEditor,
    ctl::SirenKindEditor,
    ctl::RemoteKindEditor,
    ctl::NetUserNameEdit,
    ctl::NetPasswordEdit,
    ctl::LocalIpEdit,
    ctl::SubnetMaskEdit,
    ctl::GatewayEdit,
    ctl::Dns1Edit,
    ctl::Dns2Edit,
    ctl::CloudNameEdit,
    ctl::CloudUrl1Edit,
    ctl::CloudUrl2Edit,
    ctl::CloudUrl3Edit,
    ctl::GprsApnEdit,
    ctl::InstallerCodeEdit,
    ctl::ResetCodeEdit,
    ctl::GprsUserNameEdit,
    ctl::GprsPasswordEdit,
    u"DBEdit17",
    u"DBEdit18",
    ctl::GprsMonitorAddressEdit,
    u"DBEdit20",
    u"DBEdit21",
    u"DBEdit22",
    u"DBEdit23",
    u"DBEdit24",
    ctl::PartitionId1Edit,
    u"DBEdit26",
    u"DBEdit27",
    u"DBEdit28",
    ctl::PartitionId5Edit,
    ctl::PartitionId6Edit,
    ctl::PartitionId7Edit,
    ctl::PartitionId8Edit,
    ctl::SystemNameEdit,
    ctl::CloudTokenEdit,
    ctl::EventLogGrid,
    ctl::ZoneReportCodesGrid,
    ctl::PhoneBookGrid,
    ctl::PartitionsGrid,
    ctl::PartitionZoneCandidatesGrid,
    ctl::UsersGrid,
    ctl::PartitionZoneLinksGrid,
    ctl::RadioKeypadsGrid,
    ctl::RemotesGrid,
    ctl::ZoneWordsGrid,
    ctl::ZonePhonesGrid,
    ctl::InputExpandersGrid,
    ctl::OutputExpandersGrid,
    ctl::RadioExpandersGrid,
    ctl::ZoneFunctionsGrid,
    ctl::OutputWordsGrid,
    ctl::ReadersGrid,
    ctl::KeypadsGrid,
    ctl::OutputZoneCandidatesGrid,
    ctl::OutputZoneLinksGrid,
    ctl::GroupPartitionLinksGrid,
    ctl::GroupPartitionCandidatesGrid,
    ctl::OutputUserCandidatesGrid,
    ctl::OutputUserLinksGrid,
    ctl::GroupsGrid,
    ctl::ZonePartitionsGrid,
    ctl::OutputFunctionsGrid,
    ctl::ReaderLedsGrid,
    ctl::OutputPhonesGrid,
    ctl::ReceiversGrid,
    ctl::ContactIdEventsGrid,
    ctl::SystemEventsGrid,
    ctl::DaysGrid,
    ctl::TimersGrid,
    ctl::ExclusionPeriodsGrid,
    ctl::TimerUsersGrid,
    ctl::TimerPartitionsGrid,
    ctl::TimerOutputsGrid,
    ctl::UserReportCodesGrid,
    ctl::SystemReportCodesGrid,
    ctl::GsmModulesGrid,
    ctl::IpModulesGrid,
    ctl::MessageWordsGrid,
    ctl::ZoneAdaptationGrid,
    ctl::OutputLinkListGrid,
    ctl::Radio433Grid,
    ctl::SirensGrid,
    ctl::RadioDevicesGrid,
    ctl::ScenariosGrid,
    ctl::RepeatersGrid,
    ctl::ZoneUserEditor,
    ctl::CodeLengthRadio,
    ctl::BatteryChargeRadio,
    ctl::Priority1Radio,
    ctl::LearningSignalRadio,
    ctl::Priority2Radio,
    ctl::Priority3Radio,
    ctl::Priority4Radio,
    ctl::RemoteKey1OutputModeRadio,
    u"DBRadioGroup9",
    u"DBRadioGroup10",
    u"DBRadioGroup11",
    u"DBRadioGroup12",
    u"DBRadioGroup13",
    u"DBRadioGroup14",
    u"DBRadioGroup15",
    ctl::DeviceType3SensitivityRadio,
    u"DBRadioGroup17",
    ctl::ReceiverEncodingRadio,
    ctl::GprsIp1ProtocolRadio,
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
    ctl::ClockDate,
    u"Debug1",
    ctl::RelayHostEdit,
    ctl::RelayPortEdit,
    u"Exit1",
    u"File1",
    u"Form6",
    u"GetAll",
    u"GetTabs",
    u"GroupBox1",
    u"GroupBox8",
    u"GroupBox9",
    ctl::OutputZoneLinksGroup,
    u"GroupBox11",
    u"GroupBox14",
    u"GroupBox16",
    ctl::DeviceOptionsGroup,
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
    ctl::SpeakerphoneGroup,
    ctl::GroupPartitionLinksGroup,
    u"GroupBox39",
    u"GroupBox40",
    u"GroupBox41",
    u"GroupBox42",
    u"GroupBox43",
    ctl::PartitionZoneLinksGroup,
    ctl::VoiceCallGroup,
    ctl::ContactIdCallGroup,
    u"GroupBox47",
    u"GroupBox48",
    u"GroupBox49",
    u"GroupBox50",
    u"GroupBox51",
    u"GroupBox52",
    u"GroupBox53",
    u"GroupBox54",
    ctl::PstnFailureBlockGroup,
    u"GroupBox56",
    u"GroupBox58",
    u"GroupBox59",
    u"GroupBox60",
    ctl::OutputUserLinksGroup,
    u"GroupBox63",
    u"GroupBox66",
    ctl::ResetCodeGroup,
    u"GroupBox68",
    u"GroupBox69",
    u"GroupBox71",
    u"GroupBox72",
    u"GroupBox73",
    u"GroupBox75",
    u"GroupBox76",
    u"GroupBox77",
    ctl::AnsweringMachineGroup,
    ctl::TimersGroup,
    ctl::DaysGroup,
    u"GroupBox86",
    u"GroupBox90",
    u"GroupBox91",
    u"GroupBox92",
    u"GroupBox93",
    u"GroupBox94",
    u"GroupBox95",
    u"GroupBox96",
    u"GroupBox97",
    ctl::EventDelayGroup,
    ctl::AnswerRingsGroup,
    u"GroupBox100",
    u"GroupBox101",
    u"GroupBox102",
    u"GroupBox103",
    ctl::CallParametersGroup,
    u"GroupBox105",
    u"GroupBox106",
    u"GroupBox107",
    u"GroupBox108",
    u"GroupBox109",
    ctl::RelayHostGroup,
    u"GroupBox111",
    u"GroupBox113",
    u"GroupBox114",
    u"GroupBox115",
    u"GroupBox116",
    u"GroupBox117",
    u"GroupBox118",
    u"GroupBox119",
    u"GroupBox120",
    ctl::LanGroup,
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
    ctl::ClockLabel,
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
    ctl::CloudUrl2Label,
    ctl::CloudUrl3Label,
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
    ctl::PartitionId5Label,
    ctl::PartitionId6Label,
    ctl::PartitionId7Label,
    ctl::PartitionId8Label,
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
    ctl::MainPages,
    ctl::WirelessPages,
    ctl::Radio868Pages,
    u"PageControlChange",
    ctl::ContactIdPages,
    u"PageControl_Ingressi",
    u"PageControl_Periferiche",
    u"PageControl_Uscite",
    u"PageControl_parametri_vari",
    ctl::TelephonePages,
    ctl::NoDeviceOptionsPanel,
    ctl::LiveStatusFrame,
    u"Program1",
    u"SendAll",
    u"SendTabs",
    u"SetUpCOM1",
    ctl::ReadersSplitter,
    ctl::ZoneFunctionsSplitter,
    u"Splitter3",
    u"Splitter4",
    u"Splitter5",
    u"Splitter6",
    u"Splitter7",
    ctl::ReportCodesSplitter,
    ctl::OutputZoneLinksSplitter,
    ctl::PartitionZonesSplitter,
    ctl::PartitionsSplitter,
    ctl::UserSystemCodesSplitter,
    u"Splitter13",
    u"Splitter14",
    u"Splitter15",
    u"Splitter16",
    ctl::OutputUserLinksSplitter,
    ctl::TimeProgramsSplitter,
    u"Splitter23",
    u"Splitter24",
    u"Splitter25",
    u"StatusBar1",
    ctl::ZonesSheet,
    ctl::OutputsSheet,
    ctl::TelephonesSheet,
    ctl::UsersSheet,
    ctl::PeripheralsSheet,
    ctl::ParametersSheet,
    ctl::PartitionsSheet,
    ctl::TestSheet,
    ctl::GroupsSheet,
    ctl::WirelessSheet,
    ctl::SystemEventsSheet,
    ctl::ContactIdSheet,
    ctl::TimeProgramsSheet,
    ctl::ArmingBlocksSheet,
    u"TabSheet15",
    u"TabSheet19",
    ctl::PstnSheet,
    u"TabSheet23",
    ctl::NetworkSheet,
    ctl::MessageWordsSheet,
    u"TabSheet29",
    u"TabSheet30",
    ctl::EventLogSheet,
    ctl::ReceiversSheet,
    u"TabSheet34",
    u"TabSheet36",
    ctl::TamperSheet,
    u"TabSheet38",
    u"TabSheet39",
    u"TabSheet40",
    u"TabSheet41",
    u"TabSheet42",
    ctl::PrioritySheet,
    u"TabSheet44",
    ctl::Radio868Sheet,
    ctl::RemotesSheet,
    ctl::SirensSheet,
    ctl::RadioDevicesSheet,
    ctl::RadioKeypadsSheet,
    ctl::RepeatersSheet,
    u"Timer1",
    u"Timer2",
    ctl::ClockTime,
};
// Counted from the array itself, so a name added above is included without further change. The
// definition stands after the array, whose initializer fixes the size, and std::size would not
// accept a mere pointer. The cast gives the int that the loop in data() counts with. A const at
// namespace scope is local to its source file unless it is declared extern first, and the loop in
// Captions.cpp needs both this number and the array, so their declarations have to be seen before
// this point.
const int objectNameCount = int(std::size(objectNames));

} // namespace captionsdata
