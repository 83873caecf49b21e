#pragma once
// The panel's live state on the editor's test page: 64 input and 17 output LEDs,
// tampers and mains, GSM operator, credit and signal, battery, the 868 MHz devices'
// state, battery and signal, and a 433 MHz device grid for the models that have one.
// It never talks to the panel: it shows what the last status read left in its
// LiveStatusModel, and the message words of an input or output under the mouse.
#include "codec/LiveStatus.h"
#include "windows/editor/DrawGrid.h"
#include "windows/editor/ThhALed.h"

#include <QFrame>
#include <QImage>
#include <QPointer>

#include <array>

class QGroupBox;
class QLabel;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTimer;
class TDM;

namespace widgets {
class DataSource;
}

class TPannello115 : public QFrame {
    Q_OBJECT
public:
    // Bound to the data module's zones, 868 MHz devices and outputs when dm is given;
    // the data module must outlive the frame.
    explicit TPannello115(LiveStatusModel *live, TDM *dm = nullptr, QWidget *parent = nullptr);
    ~TPannello115() override;

    widgets::DataSource *DataSource_Ingressi() const { return RDataSourceIngressi; }
    widgets::DataSource *DataSource_RadioDeviceZirel() const { return RDataSourceRadioDeviceZirel; }
    widgets::DataSource *DataSource_Uscite() const { return RDataSourceUscite; }
    void SetDataSource_Ingressi(widgets::DataSource *s) { RDataSourceIngressi = s; }
    void SetDataSource_RadioDeviceZirel(widgets::DataSource *s) { RDataSourceRadioDeviceZirel = s; }
    void SetDataSource_Uscite(widgets::DataSource *s) { RDataSourceUscite = s; }

    // Writing true reloads the 868 MHz device names; the flag itself stays false.
    bool UpDateFlag() const { return FUpDateFlag; }
    void SetUpDateFlag(bool V);

    // Caption "%.1f %s": the level, a blank, the text.
    static void DrawStatus(QPainter &DC, QRect R, const QFont &Font, const QString &Txt, float Progress);

    LiveStatusModel *Live() const { return m_live; }
    // Whether a page of the page control is highlighted.
    bool PageHighlighted(int index) const;

    // Upper area.
    QGroupBox *GroupBox2 = nullptr;
    QSplitter *UpperSplitter = nullptr;
    QScrollArea *ScrollBox_Inputs = nullptr;
    QGroupBox *GroupBox_Inputs = nullptr;
    editor::DrawGrid *DrawGrid2 = nullptr;
    QScrollArea *ScrollBox_Outputs = nullptr;
    QGroupBox *GroupBox_Outputs = nullptr;
    editor::DrawGrid *DrawGrid3 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QGroupBox *GroupBox_Battery = nullptr;
    QFrame *Panel_Battery = nullptr;
    QLabel *Image_BATTERY = nullptr;
    QGroupBox *GroupBox_Stato = nullptr;
    QLabel *Label_TamperCentrale = nullptr;
    QLabel *Label_TamperLinea = nullptr;
    QLabel *Label_TamperPeriferica = nullptr;
    QLabel *Label_Mancanza_AC = nullptr;
    QGroupBox *GroupBox_Gsm = nullptr;
    QLabel *Label_NomeOperatore_Label = nullptr;
    QLabel *Label_NomeOperatore = nullptr;
    QLabel *Label_Credito_Label = nullptr;
    QLabel *Label_Credito = nullptr;
    QLabel *Label_gsm_signal = nullptr;
    QFrame *Panel_GSM_SIGNAL = nullptr;
    QLabel *Image_GSM_SIGNAL = nullptr;
    QScrollArea *ScrollBox4 = nullptr;
    editor::DrawGrid *DrawGrid8 = nullptr;
    QSplitter *Splitter_di_mezzo = nullptr;
    // Lower area.
    QGroupBox *GroupBox3 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QScrollArea *ScrollBox_Radio = nullptr;
    editor::DrawGrid *DrawGrid1 = nullptr;
    editor::DrawGrid *DrawGrid4 = nullptr;
    editor::DrawGrid *DrawGrid5 = nullptr;
    editor::DrawGrid *DrawGrid6 = nullptr;
    editor::DrawGrid *DrawGrid7 = nullptr;
    QLabel *LLabel = nullptr;
    // 0..3 state pictures, 0..1 battery and signal header pictures.
    std::array<QImage, 4> ImageList1;
    std::array<QImage, 2> ImageList2;

    std::array<ThhALed *, 64> LEDInputs{};
    std::array<ThhALed *, 17> LEDOutputs{};
    std::array<QLabel *, 64> TextInputs{};
    std::array<QLabel *, 17> TextOutputs{};
    std::array<QLabel *, 64> TextRadio{};
    std::array<ThhALed *, 64> LEDRadioTamper{}, LEDRadioNoSup{}, LEDRadioIn1{}, LEDRadioIn2{}, LEDRadioIn3{},
        LEDRadioIn4{}, LEDRadioIn5{};
    std::array<QProgressBar *, 64> BARGRAFBAT{}, BARGRAFSIG{};
    std::array<QLabel *, 64> LABELBAT{}, LABELSIG{};
    std::array<QLabel *, 36> TextRadioLeggend{};
    // System tamper, line tamper, peripheral tamper, mains.
    std::array<ThhALed *, 4> LEDStato{};

    std::array<QString, 40> TEXT_TELEC;
    std::array<QString, 8> TEXT_SIRENA;
    std::array<QString, 64> TEXT_DEVICE;
    std::array<QString, 8> TEXT_KEYBOARD;
    std::array<QString, 8> TEXT_REPEATER;

    QTimer *Timer2 = nullptr;
    int TagLed = -1;

public slots:
    void OnMouseEnter(ThhALed *led);
    void OnMouseEnterout(ThhALed *led);
    void Timer2Timer();
    void PageControl1Change(int index);

public:
    void DrawGrid4DrawCell(QPainter &p, int col, int row, const QRect &rect);
    void DrawGrid5DrawCell(QPainter &p, int col, int row, const QRect &rect);
    void DrawGrid6DrawCell(QPainter &p, int col, int row, const QRect &rect);
    void DrawGrid7DrawCell(QPainter &p, int col, int row, const QRect &rect);
    void DrawGrid8DrawCell(QPainter &p, int col, int row, const QRect &rect);

private:
    void buildUpperArea();
    void buildStateColumn();
    void buildLowerArea();
    void buildInputs();
    void buildOutputs();
    void buildRadio433();
    void buildGrid868(editor::DrawGrid *grid, int cols, int rows, const std::vector<int> &widths, const char *title);
    // Shows what the model holds now.
    void ShowLiveStatus();
    void paintBar(QLabel *image, QFrame *panel, const QString &text, int level);
    // The hover hint for record tag + 1 of the source's table, near the cursor over grid.
    void showHint(widgets::DataSource *source, ThhALed *led, editor::DrawGrid *grid);
    void repaintGrids868();

    QPointer<LiveStatusModel> m_live;
    widgets::DataSource *RDataSourceIngressi = nullptr;
    widgets::DataSource *RDataSourceRadioDeviceZirel = nullptr;
    widgets::DataSource *RDataSourceUscite = nullptr;
    bool FUpDateFlag = false;
    std::vector<bool> m_highlighted;
};
