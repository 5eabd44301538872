#include "desktop/widgets/KxbsSkinDateEdit.h"

#include "platform/ContexteProcessus.h"
#include "desktop/widgets/TexteQt.h"

namespace desktop::widgets {

class TKxbsSkinDateEdit::TValidateur : public QValidator {
 public:
  explicit TValidateur(TKxbsSkinDateEdit* AEdit) : QValidator(AEdit), FEdit(AEdit) {}
  State validate(QString& ATexte, int&) const override {
    return FEdit->EstTexteDateValide(ATexte) ? Acceptable : Invalid;
  }

 private:
  TKxbsSkinDateEdit* FEdit;
};

TKxbsSkinDateEdit::TKxbsSkinDateEdit(QWidget* AParent)
    : TKxbsSkinEdit(AParent), FBouton(new QToolButton(this)), FValidateur(new TValidateur(this)) {
  FCalendrier = CreerCalendrier();
  FCalendrier->hide();
  FCalendrier->OnNumberClick = [this](QObject*) {
    FCalendrier->hide();
    SetDate(FCalendrier->Date());
  };
  FBouton->setArrowType(Qt::DownArrow);
  FBouton->setFocusPolicy(Qt::NoFocus);
  FBouton->setCursor(Qt::ArrowCursor);
  QObject::connect(FBouton, &QToolButton::clicked, this, [this] { OuvrirCalendrier(); });
  setValidator(FValidateur);
  QObject::connect(this, &QLineEdit::textChanged, this, [this] { TexteModifie(); });
  resize(width(), 17);
}

TKxbsSkinDateEdit::~TKxbsSkinDateEdit() {
  // The calendar holds the field's list: it goes first.
  delete FCalendrier;
}

TKxbsSkinPopupMonthCalendar* TKxbsSkinDateEdit::CreerCalendrier() { return new TKxbsSkinPopupMonthCalendar(this); }

core::Integer TKxbsSkinDateEdit::QueryInterface(const core::TGUID& AIID, void** AObjet) {
  if (AIID == ICalendrierInterdictions::IID || AIID == core::IInterface::IID) {
    *AObjet = static_cast<ICalendrierInterdictions*>(this);
    return 0;
  }
  *AObjet = nullptr;
  return core::E_NOINTERFACE;
}

void TKxbsSkinDateEdit::SetEditMask(const core::String& AMasque) { setInputMask(Q(desktop::rules::MasqueSaisieQt(AMasque))); }

void TKxbsSkinDateEdit::SetButtonMode(bool v) {
  FButtonMode = v;
  FBouton->setVisible(v);
  setTextMargins(0, 0, v ? FBouton->width() : 0, 0);
}

void TKxbsSkinDateEdit::resizeEvent(QResizeEvent* e) {
  TKxbsSkinEdit::resizeEvent(e);
  const int w = height();
  FBouton->setGeometry(width() - w, 0, w, height());
  setTextMargins(0, 0, FButtonMode ? w : 0, 0);
}

// --- date ---

void TKxbsSkinDateEdit::ChangerDate(core::TDateTime ADate) {
  if (ADate == FDate) return;
  FDate = ADate;
  if (OnDateChange) OnDateChange(this);
}

void TKxbsSkinDateEdit::SetDate(core::TDateTime ADate) {
  {
    const platform::Surcharge<bool> ecriture(FEcriture, true);
    setText(ADate == 0 ? QString() : Q(desktop::rules::TexteDate(ADate)));
  }
  ChangerDate(ADate == 0 ? 0 : desktop::rules::JourEntier(ADate));
}

void TKxbsSkinDateEdit::InitDate(core::TDateTime ADate) {
  const platform::Surcharge<std::function<void(QObject*)>> coupe(OnDateChange, nullptr);
  SetDate(ADate);
}

void TKxbsSkinDateEdit::TexteModifie() {
  if (FEcriture) return;
  // The shown text: with a mask, text() drops the blanks, and "03/04/2" would read as year 2.
  if (const auto d = desktop::rules::LireTexteDate(displayText().toStdU16String()); d && !EstDateInterdite(*d)) ChangerDate(*d);
}

bool TKxbsSkinDateEdit::EstTexteDateValide(const QString& ATexte) const {
  return desktop::rules::EstTexteDateValide(ATexte.toStdU16String(), FInterdits);
}

void TKxbsSkinDateEdit::OuvrirCalendrier() {
  FCalendrier->SetDate(FDate != 0 ? FDate : desktop::rules::Maintenant());
  FCalendrier->move(mapToGlobal(QPoint(0, height())));
  FCalendrier->show();
}

// --- constraints, each mirrored at once ---

void TKxbsSkinDateEdit::SetJoursInterdits(std::bitset<7> AJours) {
  FInterdits.JoursInterdits = AJours;
  FCalendrier->SetJoursInterdits(AJours);
}

void TKxbsSkinDateEdit::AjouterJourInterdit(core::TDateTime ADate) {
  FInterdits.AjouterJourInterdit(ADate);
  FCalendrier->SetDateInterdites(FInterdits.DateInterdites());
}

void TKxbsSkinDateEdit::AjouterPeriodeInterdite(core::TDateTime ADateDebut, core::TDateTime ADateFin) {
  FInterdits.AjouterPeriodeInterdite(ADateDebut, ADateFin);
  FCalendrier->SetDateInterdites(FInterdits.DateInterdites());
}

void TKxbsSkinDateEdit::AjouterJoursInterdits(const core::TArrayOfDateTime& AArrayJours) {
  FInterdits.AjouterJoursInterdits(AArrayJours);
  FCalendrier->SetDateInterdites(FInterdits.DateInterdites());
}

void TKxbsSkinDateEdit::SetDateInterdites(core::TArrayOfDateTime* AListe) {
  // The calendar lets go of the old list before the field frees it.
  FCalendrier->SetDateInterdites(AListe);
  FInterdits.SetDateInterdites(AListe);
}

void TKxbsSkinDateEdit::SetDateMin(core::TDateTime ADate) {
  FInterdits.DateMin = ADate;
  FCalendrier->SetDateMin(ADate);
}

void TKxbsSkinDateEdit::SetDateMax(core::TDateTime ADate) {
  FInterdits.DateMax = ADate;
  FCalendrier->SetDateMax(ADate);
}

void TKxbsSkinDateEdit::AjouterJourSemaineInterdit(int AJourInterdit) {
  FInterdits.AjouterJourSemaineInterdit(AJourInterdit);
  FCalendrier->AjouterJourSemaineInterdit(AJourInterdit);
}

void TKxbsSkinDateEdit::SetPersonnalisationCalendrier(IPersonnalisationCalendrier* AValeur) {
  FPersonnalisationCalendrier = AValeur;
  if (AValeur) AValeur->InitialiserInterdictions(this);
  FCalendrier->SetPersonnalisationCalendrier(AValeur);
}

}  // namespace desktop::widgets
