#include "desktop/screens/FicheSaisieDiverse.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "app/options/EncodageSetOf.h"
#include "desktop/rules/MasqueSaisie.h"
#include "desktop/widgets/TexteQt.h"

namespace desktop::screens {

using model::params::TProprietes;
using K = TProprietes::TypeTypeProp;
using TypeByteSet = TProprietes::TypeByteSet;
using Extended = long double;

namespace {

using desktop::widgets::Q;

QFont Arial14() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(14);
  return f;
}

// What the numeric field accepts as typed: its mask, then its kind.
class TValidateurMasque : public QValidator {
 public:
  explicit TValidateurMasque(TEditNumerique& AEdit) : QValidator(&AEdit), FEdit(AEdit) {}
  State validate(QString& ATexte, int&) const override {
    const core::String t = ATexte.toStdU16String();
    const desktop::rules::TMasqueNumerique masque = desktop::rules::LireMasqueNumerique(TEditNumerique::Masque());
    const auto type = FEdit.Entier() ? desktop::rules::TNumericDataType::nftLongInt : desktop::rules::TNumericDataType::nftReal;
    return desktop::rules::TexteConformeMasque(masque, t, u',', true) && desktop::rules::TexteConformeType(type, t, u',', true) ? Acceptable
                                                                                                       : Invalid;
  }

 private:
  const TEditNumerique& FEdit;
};

}  // namespace

// ---- the numeric field

const core::String& TEditNumerique::Masque() {
  static const core::String masque = u"######,####";
  return masque;
}

TEditNumerique::TEditNumerique(QWidget* AParent) : QLineEdit(AParent) { setValidator(new TValidateurMasque(*this)); }

void TEditNumerique::SetEntier(bool AEntier) { FEntier = AEntier; }

bool TEditNumerique::Lire(long double& AValeur) const {
  QString t = text().trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  if (FEntier) {
    const qlonglong v = t.toLongLong(&ok);
    if (ok) AValeur = static_cast<long double>(v);
  } else {
    const double v = t.toDouble(&ok);
    if (ok) AValeur = v;
  }
  return ok;
}

void TEditNumerique::Ecrire(long double AValeur) {
  // Set by the program: the mask applies to typing only.
  setText(FEntier ? QString::number(static_cast<qlonglong>(AValeur))
                  : QString::number(static_cast<double>(AValeur), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
}

// ---- the form

TFicheDeSaisieDiverse::TFicheDeSaisieDiverse(QWidget* AParent) : QDialog(AParent) {
  resize(415, 126);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  PanelScrollBox = new QWidget(this);
  auto* vs = new QVBoxLayout(PanelScrollBox);
  vs->setContentsMargins(0, 0, 0, 0);
  ScrollBoxSaisie = new QScrollArea(PanelScrollBox);
  ScrollBoxSaisie->setWidgetResizable(false);
  auto* contenu = new QWidget;
  contenu->resize(415, 85);
  ScrollBoxSaisie->setWidget(contenu);
  vs->addWidget(ScrollBoxSaisie);
  racine->addWidget(PanelScrollBox, 1);
  EditChaine = new QLineEdit(contenu);
  EditChaine->setFont(Arial14());
  EditDate = new QDateEdit(contenu);
  EditDate->setCalendarPopup(true);
  ComboSaisie = new QComboBox(contenu);
  ComboSaisie->setEditable(false);
  EditNumerique = new TEditNumerique(contenu);

  Panel = new QWidget(this);
  Panel->setFixedHeight(41);
  auto* hb = new QHBoxLayout(Panel);
  hb->addStretch();
  BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), Panel);
  BtnFermer = new QPushButton(QStringLiteral("Ok"), Panel);
  BtnFermer->setDefault(true);
  hb->addWidget(BtnAnnuler);
  hb->addWidget(BtnFermer);
  racine->addWidget(Panel);
  connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::accept);
  for (QWidget* w : std::initializer_list<QWidget*>{EditChaine, EditDate, ComboSaisie, EditNumerique}) w->hide();
}

TFicheDeSaisieDiverse::~TFicheDeSaisieDiverse() = default;

QRect TFicheDeSaisieDiverse::ZoneSaisie(int ATop, int AHauteur) const {
  return QRect(10, ATop, (ScrollBoxSaisie->width() - 10) * 80 / 100, AHauteur);
}

void TFicheDeSaisieDiverse::Montrer(QWidget* AControle, bool AFocus) {
  AControle->setGeometry(ZoneSaisie(10, 25));
  AControle->show();
  if (AFocus) FControlFocused = AControle;
}

void TFicheDeSaisieDiverse::PreparerSaisie(const void* AValeur, core::Integer ATaille,
                                           const std::vector<core::String>& AListeValeurs, TypeTypeASaisir AType) {
  FTypeASaisir = AType;
  FListeValeurs = AListeValeurs;
  FTaille = ATaille;
  FControlFocused = nullptr;
  FListeCB.clear();
  for (QWidget* w : ScrollBoxSaisie->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->hide();
  using T = TypeTypeASaisir;
  switch (AType) {
    case T::tasInteger:
    case T::tasCardinal: {
      const long double v = AType == T::tasInteger ? *static_cast<const core::Integer*>(AValeur)
                                                   : *static_cast<const core::Cardinal*>(AValeur);
      if (AvecListeValeurs()) {
        ComboSaisie->clear();
        for (const core::String& n : FListeValeurs) ComboSaisie->addItem(Q(n));
        ComboSaisie->setCurrentIndex(v < ComboSaisie->count() ? static_cast<int>(v) : -1);
        Montrer(ComboSaisie, true);
      } else {
        EditNumerique->SetEntier(true);
        EditNumerique->Ecrire(v);
        Montrer(EditNumerique, true);
      }
      break;
    }
    case T::tasInt64:
      EditChaine->setText(QString::number(*static_cast<const core::Int64*>(AValeur)));
      Montrer(EditChaine, true);
      break;
    case T::tasExtended:
      EditNumerique->SetEntier(false);
      EditNumerique->Ecrire(*static_cast<const Extended*>(AValeur));
      Montrer(EditNumerique, true);
      break;
    case T::tasString:
      EditChaine->setText(Q(*static_cast<const core::String*>(AValeur)));
      Montrer(EditChaine, true);
      break;
    case T::tasSetOf: {
      uint8_t octets[TypeByteSet::kOctets] = {};
      std::memcpy(octets, AValeur, static_cast<size_t>(std::clamp<core::Integer>(FTaille, 0, TProprietes::kTailleByteSet)));
      const TypeByteSet s = TypeByteSet::DepuisOctets(octets);
      if (AvecListeValeurs()) {
        int haut = 10;
        for (size_t i = 0; i < FListeValeurs.size(); ++i) {
          auto cb = std::make_unique<QCheckBox>(Q(FListeValeurs[i]), ScrollBoxSaisie->widget());
          cb->setGeometry(ZoneSaisie(haut, 15));
          cb->setChecked(i <= 255 && s.Contient(static_cast<core::Byte>(i)));
          cb->show();
          haut = cb->geometry().bottom() + 1 + 5;
          FListeCB.push_back(std::move(cb));
        }
        ScrollBoxSaisie->widget()->resize(ScrollBoxSaisie->widget()->width(), std::max(85, haut));
      } else {
        core::String texte;
        if (!app::options::TEncodageSetOf::EncoderSetOfEnCHaine(texte, s)) texte.clear();
        EditChaine->setText(Q(texte));
        Montrer(EditChaine, true);
      }
      break;
    }
    case T::tasTDateTime:
      EditDate->setDate(QDate(1899, 12, 30).addDays(static_cast<qint64>(*static_cast<const core::TDateTime*>(AValeur))));
      Montrer(EditDate, false);
      break;
  }
}

bool TFicheDeSaisieDiverse::LireSaisie(void* AValeur) const {
  using T = TypeTypeASaisir;
  switch (FTypeASaisir) {
    case T::tasInteger:
    case T::tasCardinal: {
      long double v = 0;
      if (AvecListeValeurs()) {
        if (ComboSaisie->currentIndex() < 0) return false;
        v = ComboSaisie->currentIndex();
      } else if (!EditNumerique->Lire(v)) {
        return false;
      }
      if (FTypeASaisir == T::tasInteger) {
        const core::Integer i = static_cast<core::Integer>(v);
        std::memcpy(AValeur, &i, 4);
      } else {
        const core::Cardinal c = static_cast<core::Cardinal>(static_cast<long long>(v));
        std::memcpy(AValeur, &c, 4);
      }
      return true;
    }
    case T::tasInt64: {
      bool ok = false;
      const core::Int64 v = EditChaine->text().trimmed().toLongLong(&ok);
      if (!ok) return false;
      *static_cast<core::Int64*>(AValeur) = v;
      return true;
    }
    case T::tasExtended: {
      long double v = 0;
      if (!EditNumerique->Lire(v)) return false;
      *static_cast<Extended*>(AValeur) = v;
      return true;
    }
    case T::tasString:
      *static_cast<core::String*>(AValeur) = EditChaine->text().toStdU16String();
      return true;
    case T::tasSetOf: {
      if (FTaille < 1) return false;
      TypeByteSet s;
      if (AvecListeValeurs()) {
        for (size_t i = 0; i < FListeCB.size() && i <= 255; ++i)
          if (FListeCB[i]->isChecked()) s.Inclure(static_cast<core::Byte>(i));
      } else if (!app::options::TEncodageSetOf::DecoderChaineEnSetOf(EditChaine->text().toStdU16String(), s)) {
        return false;
      }
      uint8_t octets[TypeByteSet::kOctets];
      s.VersOctets(octets);
      std::memcpy(AValeur, octets, static_cast<size_t>(std::min<core::Integer>(FTaille, TProprietes::kTailleByteSet)));
      return true;
    }
    case T::tasTDateTime:
      *static_cast<core::TDateTime*>(AValeur) = static_cast<core::TDateTime>(QDate(1899, 12, 30).daysTo(EditDate->date()));
      return true;
  }
  return false;
}

void TFicheDeSaisieDiverse::showEvent(QShowEvent* AEvenement) {
  QDialog::showEvent(AEvenement);
  if (FControlFocused && FControlFocused->isVisible()) FControlFocused->setFocus();
}

bool SaisirValeur(void* AValeur, const core::String& ACaption, QWidget* AParent, core::Integer ATaille,
                  const std::vector<core::String>& AListeValeurs, TypeTypeASaisir ATypeASaisir) {
  // Owned here, modal over the active window: it lives for this call only.
  auto fiche = std::make_unique<TFicheDeSaisieDiverse>(QApplication::activeWindow());
  fiche->setWindowTitle(Q(ACaption));
  fiche->PreparerSaisie(AValeur, ATaille, AListeValeurs, ATypeASaisir);
  if (AParent) {
    const QRect p = AParent->frameGeometry();
    // Halves toward zero, as integer division gives them.
    fiche->move(p.left() + (p.width() - fiche->width()) / 2, p.top() + (p.height() - fiche->height()) / 2);
  }
  if (fiche->exec() != QDialog::Accepted) return false;
  return fiche->LireSaisie(AValeur);
}

bool SaisirValeurProp(TProprietes::TypeValeurProp& AValeurSaisie, const core::String& ACaption, QWidget* AParent,
                      const std::vector<core::String>& AListeValeurs) {
  auto saisir = [&]<class V>(V& AValeur, TypeTypeASaisir AType, core::Integer ATaille = 0) {
    V copie = AValeur;
    if (!SaisirValeur(&copie, ACaption, AParent, ATaille, AListeValeurs, AType)) return false;
    AValeurSaisie = TProprietes::TypeValeurProp(copie);
    return true;
  };
  auto& c = AValeurSaisie.Contenu;
  switch (AValeurSaisie.TypeProp()) {
    case K::tvInteger:
      return saisir(std::get<0>(c), TypeTypeASaisir::tasInteger);
    case K::tvCardinal:
      return saisir(std::get<1>(c), TypeTypeASaisir::tasCardinal);
    case K::tvInt64:
      return saisir(std::get<2>(c), TypeTypeASaisir::tasInt64);
    case K::tvExtended:
      return saisir(std::get<3>(c), TypeTypeASaisir::tasExtended);
    case K::tvString:
      return saisir(std::get<4>(c), TypeTypeASaisir::tasString);
    case K::tvSet: {
      uint8_t octets[TypeByteSet::kOctets];
      std::get<7>(c).VersOctets(octets);
      if (!SaisirValeur(octets, ACaption, AParent, TProprietes::kTailleByteSet, AListeValeurs, TypeTypeASaisir::tasSetOf))
        return false;
      AValeurSaisie = TProprietes::TypeValeurProp(TypeByteSet::DepuisOctets(octets));
      return true;
    }
    case K::tvTDateTime:
      return saisir(std::get<9>(c), TypeTypeASaisir::tasTDateTime);
    default:
      return false;
  }
}

}  // namespace desktop::screens
