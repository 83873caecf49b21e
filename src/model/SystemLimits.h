#pragma once
// The panel models and the per-model limits: row counts of a new installation and
// insert limits of the tables. The data module holds the set in use (TDM::SystemLimits).
#include <QString>

// Panel model number 0..7: "" for none, then the two families.
extern const QString PanelModelNames[8];

namespace model {
// A panel model proper, 1..7; 0 (none) and any other number are not.
constexpr bool IsPanelModel(int model) { return model >= 1 && model <= 7; }
// Tarsel, Vorden and Vordenplus.
constexpr bool IsFirstFamily(int model) { return model >= 1 && model <= 3; }
} // namespace model

struct TSystemLimits {
    qint32 MaxUsers; // user rows; insert limit of the users and timer-user tables
    qint32 ZonesPerPartition; // on-board zones; zone rows per partition; insert limit of the zones table
    qint32 BaseOutputs; // on-board outputs
    qint32 ZoneRecords; // zone rows of a new installation
    qint32 SystemZones; // zones of the model
    qint32 AdaptationRecords; // zone adaptation rows of a new installation
    qint32 OutputRecords; // output rows of a new installation
    qint32 PhoneRecords; // telephone number rows; insert limit
    qint32 InputExpansions; // input expansion rows; insert limit
    qint32 OutputExpansions; // output expansion rows; insert limit
    qint32 RadioExpansions; // wireless expansion rows; insert limit
    qint32 GsmModules; // GSM module rows; insert limit
    qint32 IpModules; // IP module rows
    qint32 Keypads; // keypad rows; insert limit
    qint32 RfidReaders; // RFID reader rows; insert limit
    qint32 LedsPerReader; // LED rows per RFID reader
    qint32 Partitions; // partition rows; scenario rows per 868 MHz device; insert limit of the partition and timer-partition tables
    qint32 Programs; // program rows; partition rows per group
    qint32 Groups; // group rows; insert limit
    qint32 RadioDevices; // 433 MHz device rows; insert limit
    qint32 RadioDevicesZirel; // 868 MHz device rows; insert limit
    qint32 ContactIdNumbers; // alarm-receiver number rows; insert limit
    qint32 ContactIdEvents; // fixed Contact ID event rows; insert limit of the Contact ID event table
    qint32 SystemEvents; // system event rows
    qint32 Days; // scheduler day rows; insert limit
    qint32 TimersPerDay; // timer rows per day; insert limit
    qint32 ExclusionPeriods; // exclusion period rows; insert limit
    qint32 FptCodes; // FPT report code rows
    qint32 MessageWords; // message word rows; entries of the message word pick list

    // Insert limit of the outputs and of their copies under every timer.
    qint32 OutputLimit() const { return OutputExpansions * 3 + BaseOutputs; }
    bool operator==(const TSystemLimits &) const = default;
};

// The values before any selection.
extern const TSystemLimits InitialSystemLimits;
// The values of panel models 1 to 7, index 0 for model 1.
extern const TSystemLimits ModelSystemLimits[7];
