#pragma once
// The month calendar drawn by the program: a rounded header with a month
// combo box and a year spin edit over a six-week grid, forbidden dates that
// are drawn apart and cannot be picked, and days marked by a customisation
// object. The control pack's calendar it stood on is not here: the date,
// the first day of the week, the bold-days option, the number-click event
// and the update step are this class's own.
//
// The drop-down variant is a frameless Qt popup with a rounded mask and a
// border, shown without activation so that its date edit keeps the focus;
// Qt itself closes a popup on a click outside it (where the original hid
// itself on losing the non-client activation).
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/KxPanelArrondi.h"
#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "core/KxGraphicType.h"
#include "desktop/rules/GrilleCalendrier.h"

namespace desktop::widgets {

using desktop::rules::ICalendrierInterdictions;
using desktop::rules::IPersonnalisationCalendrier;
using desktop::rules::TypeStyleDateMarquees;

enum class TGenreRond : uint8_t { Selection, Aujourdhui };

// How one day of the grid is written.
struct TApparenceJour {
  core::Integer Couleur = 0;
  core::Byte Style = 0;  // platform::fsBold and the rest
  bool Selectionne = false;
  bool Interdit = false;
  const TypeStyleDateMarquees* Marque = nullptr;
};

class TKxbsSkinMonthCalendar : public TKxbsControleSkinnable, public ICalendrierInterdictions {
 public:
  explicit TKxbsSkinMonthCalendar(QWidget* AParent = nullptr);
  ~TKxbsSkinMonthCalendar() override;

  // The date, clamped to the bounds; the navigation follows and, with a
  // customisation object, the marked days of the six shown weeks.
  core::TDateTime Date() const { return FDate; }
  virtual void SetDate(core::TDateTime ADate);
  // 0 = Sunday .. 6 = Saturday; Monday at creation.
  int FirstDayOfWeek() const { return FFirstDayOfWeek; }
  void SetFirstDayOfWeek(int AJour);
  bool BoldDays() const { return FBoldDays; }
  void SetBoldDays(bool v);
  // On (as made), the date is the clock's when the calendar first shows,
  // unless a date was given since it was made.
  bool TodayDefault() const { return FTodayDefault; }
  void SetTodayDefault(bool v) { FTodayDefault = v; }
  const QString& SkinDataName() const { return FSkinDataName; }

  // A bound of 0 is no bound; removing one puts the year box's limit back
  // to 1761 or 9999 and leaves the date as it is.
  core::TDateTime DateMin() const { return FInterdits.DateMin; }
  void SetDateMin(core::TDateTime ADate) override;
  core::TDateTime DateMax() const { return FInterdits.DateMax; }
  void SetDateMax(core::TDateTime ADate) override;
  std::bitset<7> JoursInterdits() const { return FInterdits.JoursInterdits; }
  void SetJoursInterdits(std::bitset<7> AJours);
  core::TArrayOfDateTime* DateInterdites() const { return FInterdits.DateInterdites(); }
  void SetDateInterdites(core::TArrayOfDateTime* AListe) override;
  void AjouterJourInterdit(core::TDateTime ADate) override;
  void AjouterPeriodeInterdite(core::TDateTime ADateDebut, core::TDateTime ADateFin) override;
  void AjouterJoursInterdits(const core::TArrayOfDateTime& AArrayJours) override;
  void AjouterJourSemaineInterdit(int AJourInterdit) override;
  bool EstDateInterdite(core::TDateTime ADate) const { return FInterdits.EstDateInterdite(ADate); }
  void SetPersonnalisationCalendrier(IPersonnalisationCalendrier* AValeur);

  // Fires after the user picked a day that is not forbidden.
  std::function<void(QObject* ASender)> OnNumberClick;
  // The platform's click: after a month or year change from the header.
  std::function<void(QObject* ASender)> OnClick;

  TKxPanelArrondi* Panel() const { return FPanel; }
  TKxbsSkinComboBox* ComboMois() const { return FComboMonth; }
  TKxbsSkinSpinEdit* SpinAnnee() const { return FSpinYear; }
  const core::TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }
  const desktop::rules::TListeMois& ArrayMonth() const { return FArrayMonth; }
  const desktop::rules::TDictionnaireDatesMarquees& DateMarquees() const { return FDateMarquees; }
  bool Quadrillage() const { return FQuadrillage; }
  bool GriseJourPasse() const { return FGriseJourPasse; }
  core::Integer Couleur() const { return FCouleur; }

  // The grid as it is drawn now (its lines follow the font).
  desktop::rules::TGrilleCalendrier Grille() const;
  // How a day is written, as DessinerCalendrier decides.
  TApparenceJour ApparenceJour(core::TDateTime ADate, bool ADansMois) const;
  void DessinerCalendrier(QPainter& APainter, QImage& AImage);
  // The ring around a day number, in the highlight colour (filled) or the
  // dark colour (a pen stroke).
  void DessinerRond(QPainter& APainter, QImage& AImage, int ACx, TGenreRond AGenre, int ACy);
  // The calendar as drawn, at its size.
  QImage Image();
  // A skin change: the header is laid out again.
  void ChangeSkinData() { DisposerEntete(); }

  // ICalendrierInterdictions: not counted.
  core::Integer QueryInterface(const core::TGUID& AIID, void** AObjet) override;
  core::Integer AddRef() override { return 1; }
  core::Integer Release() override { return 1; }

 protected:
  // The client rectangle inside the border.
  virtual QRect RectClient() const;
  virtual void InitialiserCouleursSkin(TKxbsSkinData* ASkinData);
  void MettreAJourCalendrier();
  // The offered months for the date; whether any changed (the box is refilled).
  bool ConstruireListeMois(core::TDateTime ADate);
  void ChoixMoisModifie();
  void AnneeModifiee(int AValeur);
  void DisposerEntete();
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

  QString FSkinDataName = QStringLiteral("KxCalendar");
  bool FBordure = true;

 private:
  int HauteurTexte(const QFont& AFont) const;
  void RemplirDatesMarquees();

  TKxPanelArrondi* FPanel;
  TKxbsSkinComboBox* FComboMonth;
  TKxbsSkinSpinEdit* FSpinYear;
  core::TJeuxCouleurs FJeuxCouleurs;
  desktop::rules::TDatesInterdites FInterdits;
  desktop::rules::TDictionnaireDatesMarquees FDateMarquees;
  desktop::rules::TListeMois FArrayMonth{};
  bool FQuadrillage = false;
  bool FGriseJourPasse = false;
  core::TRef<IPersonnalisationCalendrier> FPersonnalisationCalendrier;
  core::TDateTime FDate = 0;
  int FFirstDayOfWeek = 1;
  bool FTodayDefault = true;
  // Shown once, or a date given: the clock no longer sets the date.
  bool FDateFixee = false;
  bool FBoldDays = false;
  core::Integer FCouleur;
  bool FMiseAJour = false;
};

class TKxbsSkinPopupMonthCalendar : public TKxbsSkinMonthCalendar, public IKxArrondi {
 public:
  explicit TKxbsSkinPopupMonthCalendar(QWidget* AParent = nullptr);
  TKxCustomArrondi& Arrondi() override { return FArrondi; }

 protected:
  QRect RectClient() const override { return rect(); }
  void InitialiserCouleursSkin(TKxbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TKxCustomArrondi FArrondi;
};

}  // namespace desktop::widgets
