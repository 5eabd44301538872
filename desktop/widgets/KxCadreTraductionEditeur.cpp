#include "desktop/widgets/KxCadreTraductionEditeur.h"

#include <QResizeEvent>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>
#include <vector>

#include "desktop/widgets/KxFormArrondie.h"
#include "desktop/widgets/KxMessages.h"
#include "desktop/widgets/KxMrFicheEditeur.h"
#include "desktop/widgets/KxSkinBoiteDeDialogue.h"
#include "core/Encodage.h"
#include "core/Langue.h"
#include "platform/Collation.h"
#include "platform/Fichiers.h"
#include "desktop/rules/TexteComposant.h"
#include "webserver/FluxTexte.h"

namespace desktop::widgets {

namespace {

using T = TKxTypeEditeur;
using B = TKxBDBouton;
using desktop::rules::TValeurComposant;
using G = TValeurComposant::TGenre;

constexpr std::array<const char16_t*, kNombreTypesEditeur> kNomsProprietesTypes = {u"Aucun", u"Boite", u"Information",
                                                                                    u"Confirmation", u"Aide"};
constexpr std::array<const char16_t*, kNombreTypesEditeur> kNomsTypes = {u"KxAucun", u"KxBoite", u"KxInformation",
                                                                         u"KxConfirmation", u"KxAide"};
constexpr std::array<const char16_t*, 12> kNomsBoutons = {u"KxBAucun",  u"KxBYes",         u"KxBYesToAll",
                                                          u"KxBNo",     u"KxBNoToAll",     u"KxBCancel",
                                                          u"KxBOK",     u"KxBRetry",       u"KxBFermer",
                                                          u"KxBCreer",  u"KxBInterrompre", u"KxBExporter"};
constexpr const char16_t* kClasse = u"TKxTraductionEditeur";

bool Egaux(core::StringView a, core::StringView b) { return platform::ComparerSansCasse(a, b) == 0; }

[[noreturn]] void Refuser(const std::string& AQuoi) {
  throw desktop::rules::ELectureTexteComposant("Texte de composant illisible : " + AQuoi);
}

std::string Utf8(core::StringView s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())).toStdString(); }

const TValeurComposant& DuGenre(const desktop::rules::TProprieteComposant& p, G AGenre) {
  if (p.Valeur.Genre != AGenre) Refuser("valeur de type inattendu pour " + Utf8(p.Nom));
  return p.Valeur;
}

int32_t EntierDe(const desktop::rules::TProprieteComposant& p) {
  const int64_t v = DuGenre(p, G::Entier).Entier;
  if (v < INT32_MIN || v > INT32_MAX) Refuser("entier hors limites pour " + Utf8(p.Nom));
  return static_cast<int32_t>(v);
}

bool BooleenDe(const desktop::rules::TProprieteComposant& p) {
  const core::String& t = DuGenre(p, G::Identifiant).Texte;
  if (Egaux(t, u"True")) return true;
  if (Egaux(t, u"False")) return false;
  Refuser("booléen attendu pour " + Utf8(p.Nom));
}

TKxBDBoutons BoutonsDe(const desktop::rules::TProprieteComposant& p) {
  TKxBDBoutons r;
  for (const core::String& e : DuGenre(p, G::Ensemble).Elements) {
    size_t i = 0;
    while (i < kNomsBoutons.size() && !Egaux(e, kNomsBoutons[i])) ++i;
    if (i == kNomsBoutons.size()) Refuser("bouton inconnu " + Utf8(e));
    r.Inclure(static_cast<B>(i));
  }
  return r;
}

T TypeDe(const desktop::rules::TProprieteComposant& p) {
  const core::String& t = DuGenre(p, G::Identifiant).Texte;
  for (size_t i = 0; i < kNomsTypes.size(); ++i)
    if (Egaux(t, kNomsTypes[i])) return static_cast<T>(i);
  Refuser("type d'éditeur inconnu " + Utf8(t));
}

desktop::rules::TProprieteComposant Entier(const char16_t* ANom, int64_t v) {
  desktop::rules::TProprieteComposant p{ANom, {}};
  p.Valeur.Genre = G::Entier;
  p.Valeur.Entier = v;
  return p;
}
desktop::rules::TProprieteComposant Chaine(const core::String& ANom, core::String v) {
  desktop::rules::TProprieteComposant p{ANom, {}};
  p.Valeur.Genre = G::Chaine;
  p.Valeur.Texte = std::move(v);
  return p;
}
desktop::rules::TProprieteComposant Symbole(const core::String& ANom, core::String v) {
  desktop::rules::TProprieteComposant p{ANom, {}};
  p.Valeur.Genre = G::Identifiant;
  p.Valeur.Texte = std::move(v);
  return p;
}

}  // namespace

std::optional<std::string> OctetsRessourceDfm(const QString& AIdentifiant) {
  if (AIdentifiant.isEmpty()) return std::nullopt;
  using core::TModulesProcessus;
  const std::string cle = "DFM/" + AIdentifiant.toStdString();
  const core::THandleModule module = TModulesProcessus::RessourceModule(core::kModuleProgramme);
  if (auto o = TModulesProcessus::Ressource(module, cle)) return o;
  if (module != core::kModuleProgramme)
    if (auto o = TModulesProcessus::Ressource(core::kModuleProgramme, cle)) return o;
  // The pages shipped beside the program; a name leaving the folder finds none.
  const auto chemin =
      platform::CheminSousRacine(DossierAide(), (AIdentifiant + QStringLiteral(".dfm")).toStdU16String());
  std::error_code ec;
  if (!chemin || !std::filesystem::is_regular_file(*chemin, ec)) return std::nullopt;
  std::ifstream f(*chemin, std::ios::binary);
  if (!f) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::optional<core::String> TexteRessourceDfm(const QString& AIdentifiant) {
  auto octets = OctetsRessourceDfm(AIdentifiant);
  if (!octets) return std::nullopt;
  return webserver::TFluxMemoireTexte::Decoder(*octets, webserver::TEncodageTexte::Defaut);
}

TKxTraductionEditeur::TKxTraductionEditeur(QWidget* AOwner) : TKxSkinFrame(AOwner, nullptr) { Initialiser(); }

TKxTraductionEditeur::TKxTraductionEditeur(QWidget* AOwner, TKxbsSkinData* AKxbsSkinData,
                                           TypeEnvironnementEditeur AEnvironnement)
    : TKxSkinFrame(AOwner, AKxbsSkinData), FEnvironnement(AEnvironnement) {
  Initialiser();
}

TKxTraductionEditeur::~TKxTraductionEditeur() {
  // The dialog takes its frame with it; a bare frame is ours.
  delete FBoiteDialogue.data();
  delete FCadre.data();
}

void TKxTraductionEditeur::Initialiser() {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  resize(320, 240);
  FHeader.MargeEntete = 0;
  FHeader.MargePied = 0;
  FRTFText.clear();
  FMode = TKxModeEditeur::KxMVisualisation;
  FTypesPossibles = {TEditeurPossible(false, {}), TEditeurPossible(false, {B::KxBFermer}),
                     TEditeurPossible(false, {B::KxBFermer}), TEditeurPossible(false, {B::KxBCancel, B::KxBOK}),
                     TEditeurPossible(true, {B::KxBFermer})};
  FTitre.clear();
  FEnEnregistrement = false;
  FIdentifiant.clear();
  SetTypeCourant(T::KxAide);
}

TKxMrFicheEditeur* TKxTraductionEditeur::FicheAide() const {
  return dynamic_cast<TKxMrFicheEditeur*>(FBoiteDialogue.data());
}

QWidget* TKxTraductionEditeur::FenetreInterne() const {
  if (FBoiteDialogue) return FBoiteDialogue;
  return FCadre;
}

void TKxTraductionEditeur::Remplir() {
  if (FEnvironnement != TypeEnvironnementEditeur::EETraduction || !FRemplit) return;
  // The content widget of a hidden component has not followed its size yet.
  Contenu()->resize(size());
  if (QWidget* w = FenetreInterne()) w->setGeometry(QRect(QPoint(0, 0), size()));
}

void TKxTraductionEditeur::resizeEvent(QResizeEvent* e) {
  TKxSkinFrame::resizeEvent(e);
  Remplir();
}

void TKxTraductionEditeur::VerifierTypeCourant() {
  if (FEnLecture || FTypeCourant == T::KxAucun || EstPossible(FTypeCourant)) return;
  for (size_t i = 0; i < kNombreTypesEditeur; ++i)
    if (FTypesPossibles[i].Possible()) {
      SetTypeCourant(static_cast<T>(i));
      return;
    }
  SetTypeCourant(T::KxAucun);
}

void TKxTraductionEditeur::SetTypeCourant(TKxTypeEditeur N) {
  const T P = FTypeCourant;
  FTypeCourant = N;
  VerifierTypeCourant();
  if ((!EstPossible(N) && N != T::KxAucun) || N == P) return;
  if (!FEnLecture) Enregistrer(P, false);
  CreerFenetre(N);
}

void TKxTraductionEditeur::CreerFenetre(TKxTypeEditeur N) {
  TKxbsSkinData* skin = KxSkinInformations().GetKxSkinData();
  if (FBoiteDialogue)
    delete FBoiteDialogue.data();
  else
    delete FCadre.data();
  FBoiteDialogue = nullptr;
  FCadre = nullptr;
  const bool interne = FEnvironnement == TypeEnvironnementEditeur::EETraduction;
  const TClasseCadre classe = ClasseCadre<TKxSkinCadreEditeur>();
  QWidget* proprietaire = interne ? Contenu() : this;
  TKxCustomBoiteDeDialogue* d = nullptr;
  switch (N) {
    case T::KxAucun:
      FCadre = TKxCustomFrame::Creer<TKxSkinCadreEditeur>(Contenu());
      FCadre->SetSansDfmAssocie(true);
      FCadre->setVisible(interne);
      break;
    case T::KxBoite:
      d = new TKxSkinBoiteDeDialogue(proprietaire, TypePossible(T::KxBoite).Boutons(), FTitre, classe, skin);
      d->SetCaption(FTitre);
      break;
    case T::KxInformation: d = new TKxInformation(proprietaire, classe, skin); break;
    case T::KxConfirmation:
      d = new TKxConfirmation(proprietaire, TypePossible(T::KxConfirmation).Boutons(), classe, skin);
      break;
    case T::KxAide: {
      auto* f = new TKxMrFicheEditeur(proprietaire, QString(), skin, FMode);
      f->SetCaption(FTitre);
      d = f;
      break;
    }
  }
  if (d) {
    d->SetSansDfmAssocie(true);
    d->setObjectName(QStringLiteral("BoiteDialogue"));
    if (interne) {
      // Placed in the component as a plain child, not a window.
      d->setWindowFlags(Qt::Widget);
      d->show();
    }
    FBoiteDialogue = d;
    FCadre = dynamic_cast<TKxSkinCadreEditeur*>(d->Cadre());
  }
  FRemplit = true;
  Remplir();
  if (!FCadre) return;
  FCadre->SetMode(FMode);
  FCadre->SetTypeEditeur(N);
  AppliquerHeader();
  if (!FRTFText.empty()) FCadre->SetRTFText(FRTFText);
}

void TKxTraductionEditeur::AppliquerHeader() {
  if (FEnEnregistrement || !FCadre) return;
  const bool interne = FEnvironnement == TypeEnvironnementEditeur::EETraduction;
  if (interne) FRemplit = false;
  FCadre->SetHeader(FHeader);
  if (interne) {
    if (QWidget* w = FenetreInterne()) resize(w->size());
    FRemplit = true;
    Remplir();
  }
}

void TKxTraductionEditeur::Enregistrer(TKxTypeEditeur AType, bool) {
  if (!FCadre) return;
  FEnEnregistrement = true;
  FHeader = FCadre->Header();
  FRTFText = FCadre->RTFText();
  if (AType == T::KxBoite && FBoiteDialogue) FTitre = FBoiteDialogue->Caption();
  if (AType == T::KxAide)
    if (TKxMrFicheEditeur* f = FicheAide()) FTitre = f->Caption();
  FEnEnregistrement = false;
}

void TKxTraductionEditeur::SetHeader(const TMiseEnPage& APage) {
  FHeader = APage;
  AppliquerHeader();
}

core::String TKxTraductionEditeur::TexteRiche() const { return core::AnsiVersChaine(FRTFText); }

void TKxTraductionEditeur::SetTexteRiche(core::StringView ATexte) { SetRTFText(core::ChaineVersAnsi(ATexte)); }

void TKxTraductionEditeur::SetRTFText(std::string ARtf) {
  FRTFText = std::move(ARtf);
  if (FEnEnregistrement || !FCadre) return;
  if (FRTFText.empty())
    FCadre->SetDocument({});
  else
    FCadre->SetRTFText(FRTFText);
}

void TKxTraductionEditeur::SetTitre(const QString& ATitre) {
  FTitre = ATitre;
  if (FTypeCourant == T::KxBoite && FBoiteDialogue) FBoiteDialogue->SetCaption(ATitre);
  if (FTypeCourant == T::KxAide)
    if (TKxMrFicheEditeur* f = FicheAide()) f->SetCaption(ATitre);
}

void TKxTraductionEditeur::SetMode(TKxModeEditeur AMode) {
  FMode = AMode;
  TKxMrFicheEditeur* f = FicheAide();
  if (FTypeCourant == T::KxAide && f)
    f->SetModeEditeur(AMode);
  else if (FCadre)
    FCadre->SetMode(AMode);
}

int TKxTraductionEditeur::LargeurEditeur() const {
  if (!FCadre) return width();
  if (FBoiteDialogue) return FBoiteDialogue->ClientWidth();
  return FCadre->width();
}

int TKxTraductionEditeur::HauteurEditeur() const {
  if (!FCadre) return height();
  if (FBoiteDialogue) return FBoiteDialogue->ClientHeight();
  return FCadre->height();
}

void TKxTraductionEditeur::SetLargeurEditeur(int ALargeur) {
  if (FEnEnregistrement || !FCadre) return;
  FRemplit = false;
  if (FBoiteDialogue) {
    FBoiteDialogue->SetClientWidth(ALargeur);
    resize(FBoiteDialogue->width(), height());
  } else {
    FCadre->resize(ALargeur, FCadre->height());
    resize(FCadre->width(), height());
  }
  FRemplit = true;
  Remplir();
}

void TKxTraductionEditeur::SetHauteurEditeur(int AHauteur) {
  if (FEnEnregistrement || !FCadre) return;
  FRemplit = false;
  if (FBoiteDialogue) {
    FBoiteDialogue->SetClientHeight(AHauteur);
    resize(width(), FBoiteDialogue->height());
  } else {
    FCadre->resize(FCadre->width(), AHauteur);
    resize(width(), FCadre->height());
  }
  FRemplit = true;
  Remplir();
}

int TKxTraductionEditeur::LeftEditeur() const {
  if (FBoiteDialogue && FCadre) return x() + FBoiteDialogue->x() + FCadre->x() + FCadre->Editeur()->x() + 8;
  if (FCadre) return x() + FCadre->x() + FCadre->Editeur()->x();
  return x();
}

int TKxTraductionEditeur::TopEditeur() const {
  if (FBoiteDialogue && FCadre) return y() + FBoiteDialogue->y() + FCadre->y();
  if (FCadre) return y() + FCadre->y();
  return y();
}

void TKxTraductionEditeur::SetTypePossible(TKxTypeEditeur AType, const TEditeurPossible& AValeur) {
  TEditeurPossible& e = FTypesPossibles[Indice(AType)];
  const bool autresBoutons = !(e.Boutons() == AValeur.Boutons());
  e = AValeur;
  VerifierTypeCourant();
  if (FTypeCourant == AType && (AType == T::KxBoite || AType == T::KxConfirmation) && autresBoutons && FBoiteDialogue)
    FBoiteDialogue->SetBoutons(AValeur.Boutons());
}

void TKxTraductionEditeur::EcrireDansFlux(core::TMemoryStream& AFlux) {
  Enregistrer(FTypeCourant, false);
  desktop::rules::TObjetComposant o;
  o.Nom = objectName().toStdU16String();
  o.Classe = kClasse;
  auto& p = o.Proprietes;
  p.push_back(Entier(u"Header.Largeur", FHeader.Largeur));
  p.push_back(Entier(u"Header.Hauteur", FHeader.Hauteur));
  p.push_back(Entier(u"Header.MargeEntete", FHeader.MargeEntete));
  p.push_back(Entier(u"Header.MargePied", FHeader.MargePied));
  p.push_back(Chaine(u"TexteRiche", TexteRiche()));
  p.push_back(Chaine(u"Titre", FTitre.toStdU16String()));
  p.push_back(Entier(u"LargeurEditeur", LargeurEditeur()));
  p.push_back(Entier(u"HauteurEditeur", HauteurEditeur()));
  for (size_t i = 0; i < kNombreTypesEditeur; ++i) {
    const core::String nom = kNomsProprietesTypes[i];
    p.push_back(Symbole(nom + u".Possible", FTypesPossibles[i].Possible() ? u"True" : u"False"));
    desktop::rules::TProprieteComposant b{nom + u".Boutons", {}};
    b.Valeur.Genre = G::Ensemble;
    for (size_t k = 0; k < kNomsBoutons.size(); ++k)
      if (FTypesPossibles[i].Boutons().Contient(static_cast<B>(k))) b.Valeur.Elements.emplace_back(kNomsBoutons[k]);
    p.push_back(std::move(b));
  }
  p.push_back(Symbole(u"TypeCourant", kNomsTypes[Indice(FTypeCourant)]));
  webserver::TFluxMemoireTexte::EcrireContenu(AFlux, desktop::rules::EcrireTexteComposant(o));
}

void TKxTraductionEditeur::LireDepuisFlux(core::TMemoryStream& AFlux) {
  core::String texte;
  webserver::TFluxMemoireTexte::LireContenu(AFlux, texte);
  const desktop::rules::TObjetComposant o = desktop::rules::LireTexteComposant(texte);
  if (!Egaux(o.Classe, kClasse)) Refuser("classe " + Utf8(o.Classe) + " au lieu de TKxTraductionEditeur");
  if (!o.Enfants.empty()) Refuser("composant inattendu dans TKxTraductionEditeur");
  // Every value is checked before any is applied: a refused text changes nothing.
  std::vector<std::function<void()>> actions;
  for (const desktop::rules::TProprieteComposant& pr : o.Proprietes) {
    const core::String& n = pr.Nom;
    if (n.size() > 7 && Egaux(n.substr(0, 7), u"Header.")) {
      const int32_t v = EntierDe(pr);
      const core::String champ = n.substr(7);
      int32_t TMiseEnPage::*membre = nullptr;
      if (Egaux(champ, u"Largeur")) membre = &TMiseEnPage::Largeur;
      else if (Egaux(champ, u"Hauteur")) membre = &TMiseEnPage::Hauteur;
      else if (Egaux(champ, u"MargeEntete")) membre = &TMiseEnPage::MargeEntete;
      else if (Egaux(champ, u"MargePied")) membre = &TMiseEnPage::MargePied;
      else Refuser("propriété inconnue " + Utf8(n));
      if (v < 0) Refuser("valeur négative pour " + Utf8(n));
      actions.emplace_back([this, membre, v] {
        TMiseEnPage page = FHeader;
        page.*membre = v;
        SetHeader(page);
      });
      continue;
    }
    if (Egaux(n, u"TexteRiche")) {
      std::string rtf = core::ChaineVersAnsi(DuGenre(pr, G::Chaine).Texte);
      if (!rtf.empty()) (void)desktop::rules::LireRtf(rtf);
      actions.emplace_back([this, rtf = std::move(rtf)] { SetRTFText(rtf); });
      continue;
    }
    if (Egaux(n, u"Titre")) {
      const core::String& t = DuGenre(pr, G::Chaine).Texte;
      const QString titre = QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size()));
      actions.emplace_back([this, titre] { SetTitre(titre); });
      continue;
    }
    if (Egaux(n, u"LargeurEditeur") || Egaux(n, u"HauteurEditeur")) {
      const int32_t v = EntierDe(pr);
      if (v < 0) Refuser("valeur négative pour " + Utf8(n));
      const bool largeur = Egaux(n, u"LargeurEditeur");
      actions.emplace_back([this, v, largeur] { largeur ? SetLargeurEditeur(v) : SetHauteurEditeur(v); });
      continue;
    }
    if (Egaux(n, u"TypeCourant")) {
      const T t = TypeDe(pr);
      actions.emplace_back([this, t] { SetTypeCourant(t); });
      continue;
    }
    // The frame's own place and size.
    if (Egaux(n, u"Left") || Egaux(n, u"Top") || Egaux(n, u"Width") || Egaux(n, u"Height")) {
      const int32_t v = EntierDe(pr);
      const char16_t c = n[0] | 0x20;
      actions.emplace_back([this, v, c, hauteur = n.size() == 6 && (n[0] | 0x20) == u'h'] {
        if (c == u'l') move(v, y());
        else if (c == u't') move(x(), v);
        else if (hauteur) resize(width(), v);
        else resize(v, height());
      });
      continue;
    }
    const size_t point = n.find(u'.');
    size_t k = kNombreTypesEditeur;
    if (point != core::String::npos)
      for (k = 0; k < kNombreTypesEditeur && !Egaux(n.substr(0, point), kNomsProprietesTypes[k]); ++k) {
      }
    if (k == kNombreTypesEditeur) Refuser("propriété inconnue " + Utf8(n));
    const core::String champ = n.substr(point + 1);
    const T type = static_cast<T>(k);
    if (Egaux(champ, u"Possible")) {
      const bool v = BooleenDe(pr);
      actions.emplace_back([this, type, v] {
        TEditeurPossible e = TypePossible(type);
        e.SetPossible(v);
        SetTypePossible(type, e);
      });
    } else if (Egaux(champ, u"Boutons")) {
      const TKxBDBoutons v = BoutonsDe(pr);
      actions.emplace_back([this, type, v] {
        TEditeurPossible e = TypePossible(type);
        e.SetBoutons(v);
        SetTypePossible(type, e);
      });
    } else {
      Refuser("propriété inconnue " + Utf8(n));
    }
  }
  FEnLecture = true;
  struct TFinLecture {
    bool& Drapeau;
    ~TFinLecture() { Drapeau = false; }
  } fin{FEnLecture};
  for (const auto& a : actions) a();
}

core::String TKxTraductionEditeur::ValeurDfm() {
  core::TMemoryStream flux;
  EcrireDansFlux(flux);
  core::String texte;
  webserver::TFluxMemoireTexte::LireContenu(flux, texte);
  return texte;
}

void TKxTraductionEditeur::SetValeurDfm(core::StringView ATexte) {
  core::TMemoryStream flux;
  webserver::TFluxMemoireTexte::EcrireContenu(flux, ATexte);
  LireDepuisFlux(flux);
}

void TKxTraductionEditeur::Charger(const QString& AIdentifiant) {
  const auto octets = OctetsRessourceDfm(AIdentifiant);
  if (!octets)
    throw ERessourceNonTrouvee(QStringLiteral("Ressource %1 non trouvée").arg(AIdentifiant).toStdString());
  core::TMemoryStream flux(std::vector<uint8_t>(octets->begin(), octets->end()));
  LireDepuisFlux(flux);
}

}  // namespace desktop::widgets
