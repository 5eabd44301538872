#pragma once
// The skinned date field: a masked line edit with a drop-down button that
// opens the rounded popup calendar, and forbidden dates (bounds, weekdays,
// a day list) that can be neither picked nor typed. Every constraint set on
// the field is mirrored into its calendar at once; the calendar never owns
// the field's day list. The original's per-keystroke text test is a
// QValidator here: Qt undoes a key whose resulting text it refuses.
#include <QToolButton>
#include <QValidator>
#include <functional>

#include "desktop/widgets/KxbsCalendar.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/rules/GrilleCalendrier.h"

namespace desktop::widgets {

class TKxbsSkinDateEdit : public TKxbsSkinEdit, public ICalendrierInterdictions {
 public:
  explicit TKxbsSkinDateEdit(QWidget* AParent = nullptr);
  ~TKxbsSkinDateEdit() override;

  // The original's mask ("!99/99/0000"), made a Qt input mask.
  void SetEditMask(const core::String& AMasque);
  // The drop-down button is shown.
  bool ButtonMode() const { return FButtonMode; }
  void SetButtonMode(bool v);

  // 0 while the text is not a date.
  core::TDateTime Date() const { return FDate; }
  void SetDate(core::TDateTime ADate);
  // The date set with OnDateChange detached.
  void InitDate(core::TDateTime ADate);
  std::function<void(QObject* ASender)> OnDateChange;

  std::bitset<7> JoursInterdits() const { return FInterdits.JoursInterdits; }
  void SetJoursInterdits(std::bitset<7> AJours);
  core::TDateTime MinDate() const { return FInterdits.DateMin; }
  core::TDateTime MaxDate() const { return FInterdits.DateMax; }
  core::TArrayOfDateTime* DateInterdites() const { return FInterdits.DateInterdites(); }
  void SetPersonnalisationCalendrier(IPersonnalisationCalendrier* AValeur);
  bool EstDateInterdite(core::TDateTime ADate) const { return FInterdits.EstDateInterdite(ADate); }
  // The keystroke test on this field's constraints.
  virtual bool EstTexteDateValide(const QString& ATexte) const;

  // ICalendrierInterdictions, in its order; SetDateMin and SetDateMax are
  // MinDate and MaxDate.
  void AjouterJourInterdit(core::TDateTime ADate) override;
  void AjouterPeriodeInterdite(core::TDateTime ADateDebut, core::TDateTime ADateFin) override;
  void AjouterJoursInterdits(const core::TArrayOfDateTime& AArrayJours) override;
  void SetDateInterdites(core::TArrayOfDateTime* AListe) override;
  void SetDateMin(core::TDateTime ADate) override;
  void SetDateMax(core::TDateTime ADate) override;
  void AjouterJourSemaineInterdit(int AJourInterdit) override;
  void SetMinDate(core::TDateTime ADate) { SetDateMin(ADate); }
  void SetMaxDate(core::TDateTime ADate) { SetDateMax(ADate); }
  core::Integer QueryInterface(const core::TGUID& AIID, void** AObjet) override;
  core::Integer AddRef() override { return 1; }
  core::Integer Release() override { return 1; }

  TKxbsSkinPopupMonthCalendar* Calendrier() const { return FCalendrier; }
  QToolButton* Bouton() const { return FBouton; }
  // Opens the calendar under the field on the field's date (today when none).
  void OuvrirCalendrier();

 protected:
  virtual TKxbsSkinPopupMonthCalendar* CreerCalendrier();
  void resizeEvent(QResizeEvent* e) override;

 private:
  class TValidateur;
  void TexteModifie();
  void ChangerDate(core::TDateTime ADate);

  desktop::rules::TDatesInterdites FInterdits;
  TKxbsSkinPopupMonthCalendar* FCalendrier = nullptr;
  QToolButton* FBouton;
  TValidateur* FValidateur;
  core::TRef<IPersonnalisationCalendrier> FPersonnalisationCalendrier;
  core::TDateTime FDate = 0;
  bool FButtonMode = true;
  bool FEcriture = false;
};

}  // namespace desktop::widgets
