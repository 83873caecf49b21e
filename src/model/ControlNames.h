#pragma once
// The object names of the editor window's controls that code refers to, under
// names that say what each control is. The names stay as the window's design
// gives them: they are the widgets' object names, and the page data, the caption
// data, the pages, the codec's editor lists and the tests find controls by them.
// A misspelt constant fails to compile where a misspelt string finds nothing.
// Grouped by page; "in-place" marks a grid's in-place drop-down.
#include <QStringView>

namespace ctl {

// The window
inline constexpr QStringView MainPages = u"PageControl"; // the editor's page control: the 19 pages

// Page 0 "USUARIOS"
inline constexpr QStringView UsersSheet = u"TabSheet4";
inline constexpr QStringView UsersGrid = u"DBGrid6";
inline constexpr QStringView UserTypeEditor = u"DBComboBox14"; // in-place: the user's type
inline constexpr QStringView CodeLengthRadio = u"DBRadioGroup1"; // the users' code length
inline constexpr QStringView InstallerCodeEdit = u"DBEdit13";
inline constexpr QStringView ShowCodesCheck = u"CheckBoxMostrarCodigos"; // "Mostrar códigos": the codes unmasked

// Page 1 "ZONAS"
inline constexpr QStringView ZonesSheet = u"TabSheet1";
inline constexpr QStringView ZoneWordsGrid = u"DBGrid10"; // message words
inline constexpr QStringView ZoneFunctionsGrid = u"DBGrid15"; // function, type and wiring
inline constexpr QStringView ZonePhonesGrid = u"DBGrid11"; // call type per telephone
inline constexpr QStringView ZonePartitionsGrid = u"DBGrid26"; // "Zonas ON/OFF": partitions and the user
inline constexpr QStringView ZoneAdaptationGrid = u"DBGrid44"; // impedance adaptation
inline constexpr QStringView ZoneWordEditor = u"DBComboBox1"; // in-place
inline constexpr QStringView ZoneFunctionEditor = u"DBComboBox32"; // in-place: the function and wiring columns
inline constexpr QStringView ZoneCallTypeEditor = u"DBComboBox2"; // in-place
inline constexpr QStringView ZoneUserEditor = u"DBLookupComboBox6"; // in-place lookup of the users
inline constexpr QStringView ZoneAdaptationEditor = u"DBComboBox29"; // in-place
inline constexpr QStringView ZoneFunctionsSplitter = u"Splitter2"; // the function grid beside the wiring panel
inline constexpr QStringView WiringPanelGroup = u"CategoryPanelGroup1"; // the folding wiring panel
inline constexpr QStringView WiringPanel = u"CategoryPanel1";
inline constexpr QStringView WiringPicture = u"Image3";
inline constexpr QStringView WiringLabel0 = u"Label_Z"; // terminal labels over the picture
inline constexpr QStringView WiringLabel1 = u"Label_Z1";
inline constexpr QStringView WiringLabel2 = u"Label_Z2";
inline constexpr QStringView WiringLabel3 = u"Label_Z3";

// Page 2 "SALIDAS"
inline constexpr QStringView OutputsSheet = u"TabSheet2";
inline constexpr QStringView OutputWordsGrid = u"DBGrid16";
inline constexpr QStringView OutputFunctionsGrid = u"DBGrid27"; // function, operating condition, pulse times
inline constexpr QStringView OutputPhonesGrid = u"DBGrid29";
inline constexpr QStringView OutputLinkListGrid = u"DBGrid45"; // "Asociacion": the outputs, beside their links
inline constexpr QStringView OutputWordEditor = u"DBComboBox7"; // in-place
inline constexpr QStringView OutputFunctionEditor = u"DBComboBox3"; // in-place: function, condition, polarity
inline constexpr QStringView OutputZoneLinksGroup = u"GroupBox10"; // "ENLACE ZONAS"
inline constexpr QStringView OutputZoneLinksSplitter = u"Splitter9";
inline constexpr QStringView OutputZoneCandidatesGroup = u"GroupBox26";
inline constexpr QStringView OutputZoneCandidatesGrid = u"DBGrid19"; // the zones that may be linked
inline constexpr QStringView OutputZoneLinksListGroup = u"GroupBox57";
inline constexpr QStringView OutputZoneLinksGrid = u"DBGrid20"; // the output's zone links
inline constexpr QStringView OutputUserLinksGroup = u"GroupBox61"; // "ENLACE USUARIOS"
inline constexpr QStringView OutputUserLinksSplitter = u"Splitter17";
inline constexpr QStringView OutputUserCandidatesGroup = u"GroupBox64";
inline constexpr QStringView OutputUserCandidatesGrid = u"DBGrid23";
inline constexpr QStringView OutputUserLinksListGroup = u"GroupBox65";
inline constexpr QStringView OutputUserLinksGrid = u"DBGrid24";

// Page 3 "PERIFERICOS"
inline constexpr QStringView PeripheralsSheet = u"TabSheet5";
inline constexpr QStringView InputExpandersGrid = u"DBGrid12";
inline constexpr QStringView OutputExpandersGrid = u"DBGrid13";
inline constexpr QStringView RadioExpandersGrid = u"DBGrid14";
inline constexpr QStringView GsmModulesGrid = u"DBGrid41";
inline constexpr QStringView IpModulesGrid = u"DBGrid42";
inline constexpr QStringView KeypadsGrid = u"DBGrid18";
inline constexpr QStringView ReadersGrid = u"DBGrid17"; // the key readers
inline constexpr QStringView ReaderLedsGrid = u"DBGrid28";
inline constexpr QStringView ReadersSplitter = u"Splitter1";
inline constexpr QStringView KeypadKeyEditor = u"DBComboBox30"; // in-place: the keypad's programmable keys
inline constexpr QStringView GsmNetworkEditor = u"DBComboBox52"; // in-place

// Page 4 "TELEFONOS"
inline constexpr QStringView TelephonesSheet = u"TabSheet3";
inline constexpr QStringView TelephonePages = u"PageControl_telefoni";
inline constexpr QStringView PhoneBookGrid = u"DBGrid3";
inline constexpr QStringView CallRetryTimeBox = u"DBComboBox34";
inline constexpr QStringView CallAttemptsBox = u"DBComboBox35";
inline constexpr QStringView MessageRepeatsBox = u"DBComboBox36";
inline constexpr QStringView AnswerWaitBox = u"DBComboBox37";
inline constexpr QStringView ResetCodeGroup = u"GroupBox67";
inline constexpr QStringView ResetCodeEdit = u"DBEdit14";

// Page 5 "OTROS PARAMETROS"
inline constexpr QStringView ParametersSheet = u"TabSheet6";
inline constexpr QStringView TamperSheet = u"TabSheet37";
inline constexpr QStringView LineTamperTypeBox = u"DBComboBox18";
inline constexpr QStringView SpeakerphoneGroup = u"GroupBox37";
inline constexpr QStringView SpeakerphoneCheck = u"DBCheckBox38";
inline constexpr QStringView SirenTimeBox = u"DBComboBox17";
inline constexpr QStringView SirenCyclesBox = u"DBComboBox16";
inline constexpr QStringView SirenPauseBox = u"DBComboBox15";
inline constexpr QStringView LocalSquawkPartition5Check = u"DBCheckBox25"; // partitions 5..8, of eight-partition models
inline constexpr QStringView LocalSquawkPartition6Check = u"DBCheckBox26";
inline constexpr QStringView LocalSquawkPartition7Check = u"DBCheckBox27";
inline constexpr QStringView LocalSquawkPartition8Check = u"DBCheckBox28";
inline constexpr QStringView RemoteSquawkPartition5Check = u"DBCheckBox33";
inline constexpr QStringView RemoteSquawkPartition6Check = u"DBCheckBox41";
inline constexpr QStringView RemoteSquawkPartition7Check = u"DBCheckBox48";
inline constexpr QStringView RemoteSquawkPartition8Check = u"DBCheckBox49";
inline constexpr QStringView AlarmMemorySoundCheck = u"DBCheckBox117";
inline constexpr QStringView SquawkTimeBox = u"DBComboBox39";
inline constexpr QStringView BatteryChargeRadio = u"DBRadioGroup2";
inline constexpr QStringView AutoExclusionCyclesBox = u"DBComboBox23";
inline constexpr QStringView ShowZonesCheck = u"DBCheckBox10";
inline constexpr QStringView MainsFailureDelayBox = u"DBComboBox22";
inline constexpr QStringView LifeTestStartHourBox = u"DBComboBox19";
inline constexpr QStringView LifeTestStartMinuteBox = u"DBComboBox51";
inline constexpr QStringView LifeTestDaysBox = u"DBComboBox48";
inline constexpr QStringView LifeTestHoursBox = u"DBComboBox49";
inline constexpr QStringView LifeTestMinutesBox = u"DBComboBox50";
inline constexpr QStringView AnswerRingsGroup = u"GroupBox99";
inline constexpr QStringView AnswerRingsBox = u"DBComboBox20";
inline constexpr QStringView EventDelayGroup = u"GroupBox98";
inline constexpr QStringView EventDelayBox = u"DBComboBox21";
inline constexpr QStringView PassingRingCheck = u"DBCheckBox37";
inline constexpr QStringView AcceptCallsCheck = u"DBCheckBox36";
inline constexpr QStringView LearningSignalRadio = u"DBRadioGroup4";
inline constexpr QStringView CurrentTimeCheck = u"CheckBox1"; // "Hora actual": the pickers follow the clock
inline constexpr QStringView ClockDate = u"Data";
inline constexpr QStringView ClockTime = u"ora";
inline constexpr QStringView ClockLabel = u"Label2";

// Page 6 "PARTICIONES"
inline constexpr QStringView PartitionsSheet = u"TabSheet7";
inline constexpr QStringView PartitionsSplitter = u"Splitter11";
inline constexpr QStringView PartitionsGrid = u"DBGrid4";
inline constexpr QStringView PartitionWordEditor = u"DBComboBox5"; // in-place
inline constexpr QStringView ExitTimeEditor = u"DBComboBox24"; // in-place
inline constexpr QStringView PartitionZonesSplitter = u"Splitter10";
inline constexpr QStringView PartitionZoneCandidatesGrid = u"DBGrid5"; // the zones that may be linked
inline constexpr QStringView PartitionZoneLinksGroup = u"GroupBox44"; // "ENLACE ZONAS"
inline constexpr QStringView PartitionZoneLinksGrid = u"DBGrid7"; // the partition's zones

// Page 7 "GRUPOS"
inline constexpr QStringView GroupsSheet = u"TabSheet9";
inline constexpr QStringView GroupsGrid = u"DBGrid25";
inline constexpr QStringView GroupWordEditor = u"DBComboBox11"; // in-place
inline constexpr QStringView GroupPartitionCandidatesGrid = u"DBGrid22";
inline constexpr QStringView GroupPartitionLinksGroup = u"GroupBox38"; // "ENLACE PARTICIONES"
inline constexpr QStringView GroupPartitionLinksGrid = u"DBGrid21"; // the group's partitions

// Page 8 "INALAMBRICO"
inline constexpr QStringView WirelessSheet = u"TabSheet10";
inline constexpr QStringView WirelessPages = u"PageControl1"; // 433 MHz and 868 MHz
inline constexpr QStringView Radio433Grid = u"DBGrid46";
inline constexpr QStringView Radio433Input1Editor = u"DBLookupComboBox1"; // in-place lookups of the zones
inline constexpr QStringView Radio433Input2Editor = u"DBLookupComboBox2";
inline constexpr QStringView Radio433Input3Editor = u"DBLookupComboBox3";
inline constexpr QStringView Radio433Input4Editor = u"DBLookupComboBox4";
inline constexpr QStringView Radio433Input5Editor = u"DBLookupComboBox5";
inline constexpr QStringView Radio868Sheet = u"TabSheet45";
inline constexpr QStringView Radio868Pages = u"PageControl2"; // by device kind
inline constexpr QStringView RemotesSheet = u"TabSheet46";
inline constexpr QStringView RemotesGrid = u"DBGrid9";
inline constexpr QStringView RemoteKindEditor = u"DBComboBoxWirelessZirel_Telecomandi"; // in-place: the device model
inline constexpr QStringView SirensSheet = u"TabSheet47";
inline constexpr QStringView SirensGrid = u"DBGrid47";
inline constexpr QStringView SirenKindEditor = u"DBComboBoxWirelessZirel_Sirene";
inline constexpr QStringView RadioDevicesSheet = u"TabSheet48";
inline constexpr QStringView RadioDevicesGrid = u"DBGrid48";
inline constexpr QStringView RadioDeviceKindEditor = u"DBComboBoxWirelessZirel_Device";
inline constexpr QStringView RadioDeviceInput1Editor = u"DBLookupComboBox7"; // in-place lookups of the zones
inline constexpr QStringView RadioDeviceInput2Editor = u"DBLookupComboBox8";
inline constexpr QStringView RadioDeviceInput3Editor = u"DBLookupComboBox9";
inline constexpr QStringView RadioKeypadsSheet = u"TabSheet49";
inline constexpr QStringView RadioKeypadsGrid = u"DBGrid8";
inline constexpr QStringView RadioKeypadKindEditor = u"DBComboBoxWirelessZirel_Keyboard";
inline constexpr QStringView ScenariosGrid = u"DBGrid49";
inline constexpr QStringView RepeatersSheet = u"TabSheet50";
inline constexpr QStringView RepeatersGrid = u"DBGrid50";
inline constexpr QStringView RepeaterKindEditor = u"DBComboBoxWirelessZirel_Ripetitori";
inline constexpr QStringView DeviceOptionsGroup = u"GroupBox17"; // the option panel of the current device's type
inline constexpr QStringView NoDeviceOptionsPanel = u"Panel_Blank";
inline constexpr QStringView DeviceType1Panel = u"Panel_DevType1";
inline constexpr QStringView DeviceType1LedCheck = u"DBCheckBox105";
inline constexpr QStringView DeviceType1SwitchBox = u"DBComboBoxZirel1_Switch";
inline constexpr QStringView DeviceType3LedCheck = u"DBCheckBoxZirel3_Led";
inline constexpr QStringView DeviceType3SensitivityRadio = u"DBRadioGroup16";
inline constexpr QStringView DeviceType3PulsesBox = u"DBComboBoxZirel3_Pulse";
inline constexpr QStringView RemoteOptionsPanel = u"Panel_DevType4"; // type 4, the remote: user, panic buttons, keys
inline constexpr QStringView RemoteUserBox = u"DBLookupComboBoxZirel_User";
inline constexpr QStringView RemoteKey1OutputModeRadio = u"DBRadioGroup8";
inline constexpr QStringView RemoteKey3OutputBox = u"DBLookupComboBoxZirel_OutT3";
inline constexpr QStringView DeviceType5LedCheck = u"DBCheckBoxZirel5_Led";
inline constexpr QStringView DeviceType5PulsesBox = u"DBComboBoxZirel5_Pulse";
inline constexpr QStringView DeviceType6LedCheck = u"DBCheckBoxZirel6_Led";
inline constexpr QStringView DeviceType6SensitivityBox = u"DBComboBoxZirel6_Sens";
inline constexpr QStringView DeviceType7SensitivityBox = u"DBComboBoxZirel7_Sens";

// Page 9 "EVENTOS DEL SISTEMA"
inline constexpr QStringView SystemEventsSheet = u"TabSheet11";
inline constexpr QStringView SystemEventsGrid = u"DBGrid32";
inline constexpr QStringView EventCallTypeEditor = u"DBComboBox38"; // in-place

// Page 10 "CONTACT ID"
inline constexpr QStringView ContactIdSheet = u"TabSheet12";
inline constexpr QStringView ContactIdPages = u"PageControl_FPT";
inline constexpr QStringView ReceiversSheet = u"TabSheet33";
inline constexpr QStringView ReceiversGrid = u"DBGrid30"; // the alarm receivers' numbers
inline constexpr QStringView ReceiverProtocolEditor = u"DBComboBox43"; // in-place
inline constexpr QStringView ContactIdEventsGrid = u"DBGrid31";
inline constexpr QStringView ContactIdCodeEditor = u"DBComboBox45"; // in-place
inline constexpr QStringView ReportCodesSplitter = u"Splitter8"; // "CODIGO 4+2"
inline constexpr QStringView ZoneReportCodesGrid = u"DBGrid2";
inline constexpr QStringView ZoneReportCodeEditor = u"DBComboBox10"; // in-place
inline constexpr QStringView UserSystemCodesSplitter = u"Splitter12";
inline constexpr QStringView UserReportCodesGrid = u"DBGrid39";
inline constexpr QStringView UserReportCodeEditor = u"DBComboBox9"; // in-place
inline constexpr QStringView SystemReportCodesGrid = u"DBGrid40";
inline constexpr QStringView SystemReportCodeEditor = u"DBComboBox12"; // in-place
inline constexpr QStringView CallParametersGroup = u"GroupBox104";
inline constexpr QStringView ContactIdPulseBox = u"DBComboBox46";
inline constexpr QStringView ContactIdAttemptsBox = u"DBComboBox6";
inline constexpr QStringView RestoreDelayCheck = u"DBCheckBox9";
inline constexpr QStringView ReceiverEncodingRadio = u"DBRadioGroup18";
inline constexpr QStringView GprsIp1ProtocolRadio = u"DBRadioGroup19";
inline constexpr QStringView GprsMonitorTimeoutBox = u"DBComboBox31";
inline constexpr QStringView GprsSessionTimeoutBox = u"DBComboBox33";
inline constexpr QStringView GprsMonitorAddressEdit = u"DBEdit19";
inline constexpr QStringView PartitionId1Edit = u"DBEdit25"; // the Contact ID account code of each partition
inline constexpr QStringView PartitionId5Edit = u"DBEdit29";
inline constexpr QStringView PartitionId6Edit = u"DBEdit30";
inline constexpr QStringView PartitionId7Edit = u"DBEdit31";
inline constexpr QStringView PartitionId8Edit = u"DBEdit32";
inline constexpr QStringView PartitionId5Label = u"Label36";
inline constexpr QStringView PartitionId6Label = u"Label37";
inline constexpr QStringView PartitionId7Label = u"Label38";
inline constexpr QStringView PartitionId8Label = u"Label39";

// Page 11 "TEMPORIZADORES"
inline constexpr QStringView TimeProgramsSheet = u"TabSheet13";
inline constexpr QStringView TimeProgramsSplitter = u"Splitter18";
inline constexpr QStringView DaysGroup = u"GroupBox83";
inline constexpr QStringView DaysGrid = u"DBGrid33";
inline constexpr QStringView TimersGroup = u"GroupBox82";
inline constexpr QStringView DayTimersGroup = u"GroupBox84"; // titled with the current day
inline constexpr QStringView TimersGrid = u"DBGrid34";
inline constexpr QStringView ExclusionPeriodsGrid = u"DBGrid35";
inline constexpr QStringView TimerActionsGroup = u"GroupBox85"; // titled with the current timer
inline constexpr QStringView TimerUsersGrid = u"DBGrid36";
inline constexpr QStringView TimerUserActionEditor = u"DBComboBox13"; // in-place
inline constexpr QStringView TimerPartitionsGrid = u"DBGrid37";
inline constexpr QStringView TimerPartitionActionEditor = u"DBComboBox60"; // in-place
inline constexpr QStringView TimerOutputsGrid = u"DBGrid38";
inline constexpr QStringView TimerOutputActionEditor = u"DBComboBox61"; // in-place

// Page 12 "BLOQUEO DEL ARMADO"
inline constexpr QStringView ArmingBlocksSheet = u"TabSheet14";
inline constexpr QStringView PstnFailureBlockGroup = u"GroupBox55";

// Page 13 "TEST"
inline constexpr QStringView TestSheet = u"TabSheet8";
inline constexpr QStringView LiveStatusFrame = u"Pannello1151";

// Page 14 "PSTN"
inline constexpr QStringView PstnSheet = u"TabSheet22";
inline constexpr QStringView CallDelayBox = u"DBComboBox41";
inline constexpr QStringView ContactIdCallGroup = u"GroupBox46"; // "ADEMCO CALL"
inline constexpr QStringView ContactIdPriorityBox = u"DBComboBox8";
inline constexpr QStringView VoiceCallGroup = u"GroupBox45";
inline constexpr QStringView VoicePriorityBox = u"DBComboBox4";
inline constexpr QStringView AnsweringMachineGroup = u"GroupBox80";
inline constexpr QStringView AnsweringMachineSkipBox = u"DBComboBox27";
inline constexpr QStringView DtmfLevelBox = u"DBComboBox26";
inline constexpr QStringView RingbackPauseBox = u"DBComboBox25";

// Page 15 "EVENTOS"
inline constexpr QStringView EventLogSheet = u"TabSheet31";
inline constexpr QStringView EventLogGrid = u"DBGrid1";
inline constexpr QStringView EventLogTextsBox = u"ComboBox1"; // hidden: the event texts

// Page 16 "CONFIGURACION DE RED"
inline constexpr QStringView NetworkSheet = u"TabSheet27";
inline constexpr QStringView RelayHostGroup = u"GroupBox110"; // "CLOUD MANAGEMENT": shown by Ctrl+Shift+F9
inline constexpr QStringView RelayHostEdit = u"Edit2";
inline constexpr QStringView RelayPortEdit = u"Edit3";
inline constexpr QStringView LanGroup = u"GroupBox121";
inline constexpr QStringView LocalIpEdit = u"DBEdit3";
inline constexpr QStringView SubnetMaskEdit = u"DBEdit4";
inline constexpr QStringView GatewayEdit = u"DBEdit5";
inline constexpr QStringView Dns1Edit = u"DBEdit6";
inline constexpr QStringView Dns2Edit = u"DBEdit7";
inline constexpr QStringView DhcpCheck = u"DBCheckBox13"; // disables the LAN addresses
inline constexpr QStringView NetUserNameEdit = u"DBEdit1";
inline constexpr QStringView NetPasswordEdit = u"DBEdit2";
inline constexpr QStringView SystemNameEdit = u"DBEdit33";
inline constexpr QStringView CloudTokenEdit = u"DBEdit34";
inline constexpr QStringView CloudNameEdit = u"DBEdit8";
inline constexpr QStringView CloudUrl1Edit = u"DBEdit9";
inline constexpr QStringView CloudUrl2Edit = u"DBEdit10";
inline constexpr QStringView CloudUrl3Edit = u"DBEdit11";
inline constexpr QStringView CloudUrl2Label = u"Label16";
inline constexpr QStringView CloudUrl3Label = u"Label17";
inline constexpr QStringView CloudEnableCheck = u"DBCheckBox50"; // enables the cloud service's controls
inline constexpr QStringView NotifyArmingCheck = u"DBCheckBox14";
inline constexpr QStringView NotifyUsersCheck = u"DBCheckBox15";
inline constexpr QStringView NotifyAlarmsCheck = u"DBCheckBox18";
inline constexpr QStringView GprsEnableCheck = u"DBCheckBox20"; // enables the GPRS controls
inline constexpr QStringView GprsApnEdit = u"DBEdit12";
inline constexpr QStringView GprsUserNameEdit = u"DBEdit15";
inline constexpr QStringView GprsPasswordEdit = u"DBEdit16";
inline constexpr QStringView GprsNetworkBox = u"DBComboBox40";

// Page 17 "EDICION DE TEXTO"
inline constexpr QStringView MessageWordsSheet = u"TabSheet28";
inline constexpr QStringView MessageWordsGrid = u"DBGrid43";

// Page 18 "VECTORES DE PRIORIDAD"
inline constexpr QStringView PrioritySheet = u"TabSheet43";
inline constexpr QStringView Priority1Radio = u"DBRadioGroup3";
inline constexpr QStringView Priority2Radio = u"DBRadioGroup5";
inline constexpr QStringView Priority3Radio = u"DBRadioGroup6";
inline constexpr QStringView Priority4Radio = u"DBRadioGroup7";

} // namespace ctl
