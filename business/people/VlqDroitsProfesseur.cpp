#include "business/people/VlqDroitsProfesseur.h"

#include <algorithm>
#include <cmath>

#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqService.h"
#include "business/people/ServiceQdr_AutorisationProfesseur.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqProfesseur.h"
#include "core/DictionnaireExtensions.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableQdr_Commun.h"
#include "platform/ContexteProcessus.h"

namespace business::people {

namespace {

namespace pc = business::assessment;
using model::shared::TypeAutorisationGroupe;
using model::shared::TypeAutorisationModeEnseignant;
using model::shared::TypeAutorisationProfesseur;

// Record bytes [Octet, Dernier] hold the rights from Bit on, in order.
struct TPlage {
  int Octet;
  int Dernier;
  int Bit;
};
constexpr TPlage kPlages[] = {
    {0, 0, 44},      {1, 1, 43},      {2, 2, 162},     {3, 3, 45},      {4, 4, 163},     {5, 5, 3},
    {6, 6, 2},       {7, 7, 4},       {8, 9, 46},      {10, 10, 140},   {11, 11, 1},     {12, 33, 5},
    {34, 36, 31},    {37, 37, 27},    {38, 38, 34},    {39, 41, 28},    {42, 49, 35},    {50, 52, 220},
    {64, 69, 141},   {70, 71, 48},    {72, 72, 81},    {73, 74, 50},    {75, 89, 147},   {90, 90, 164},
    {91, 113, 52},   {114, 116, 82},  {117, 118, 75},  {119, 123, 85},  {124, 127, 77},  {128, 128, 165},
    {129, 130, 90},  {131, 131, 235}, {132, 132, 166}, {133, 133, 92},  {134, 134, 167}, {135, 138, 93},
};

constexpr std::array<Byte, sizeof(TypeDroitsGroupe)> kBitDeLOctet = [] {
  std::array<Byte, sizeof(TypeDroitsGroupe)> t{};
  for (const TPlage& p : kPlages)
    for (int o = p.Octet; o <= p.Dernier; ++o) t[static_cast<size_t>(o)] = static_cast<Byte>(p.Bit + o - p.Octet);
  return t;
}();

constexpr std::array<int, 256> kOctetDuBit = [] {
  std::array<int, 256> t{};
  for (int& x : t) x = -1;
  for (size_t o = 0; o < kBitDeLOctet.size(); ++o)
    if (kBitDeLOctet[o] != 0) t[kBitDeLOctet[o]] = static_cast<int>(o);
  return t;
}();

constexpr bool EstDroitIndividuel(int ABit) {
  return (ABit >= 1 && ABit <= 96) || (ABit >= 140 && ABit <= 167) || (ABit >= 220 && ABit <= 222) || ABit == 235;
}

// Each individual right at exactly one byte that holds a Boolean, nothing else.
constexpr bool TableCorrecte() {
  int nombre = 0;
  for (size_t o = 0; o < kBitDeLOctet.size(); ++o) {
    if (kBitDeLOctet[o] == 0) continue;
    const bool place = o <= 52 || (o >= 64 && o <= 138);
    if (!place || !EstDroitIndividuel(kBitDeLOctet[o]) || kOctetDuBit[kBitDeLOctet[o]] != static_cast<int>(o))
      return false;
    ++nombre;
  }
  return nombre == 128;
}
static_assert(TableCorrecte(), "one byte of the rights record per individual right");

constexpr int kBitsParNombre = 6;

TypeDroits Intervalles(std::initializer_list<std::pair<core::Integer, core::Integer>> AIntervalles) {
  TypeDroits r;
  for (const auto& [min, max] : AIntervalles) r = r + model::shared::DroitsDe(min, max);
  return r;
}

model::shared::TBaseXiUtilisateurs*& BaseUti() {
  static platform::EtatProcessus<model::shared::TBaseXiUtilisateurs*> b("business.people.BaseUtilisateurs", nullptr);
  return *b;
}

// The current base, nullptr when none is registered at the current rank.
TBaseXiVlq* BaseCourante() {
  return model::queries::TContexteBaseCourante::BaseDeRang(model::queries::TContexteBaseCourante::RangBaseCourante());
}

core::TRef<model::shared::IGestionUtilisateurConnecte> Gestionnaire() {
  return core::TSingletonDictionnaireExtensions::GetExtension<model::shared::IGestionUtilisateurConnecte>(
      model::shared::IGestionUtilisateurConnecte::IID);
}

Cardinal GroupeDeLUtilisateurPourLeProfil(model::shared::TBaseXiUtilisateurs& ABase, Cardinal AUtilisateur,
                                          Cardinal AProfil) {
  auto* affectations = ABase.XiAffectationUtilisateur();
  const Cardinal a = affectations ? affectations->NumeroArticleDeProfilEtUtilisateur(AProfil, AUtilisateur) : 0;
  const auto* affectation = a ? affectations->Lire(a) : nullptr;
  return affectation ? affectation->NumeroGroupeUtilisateurs : 0;
}

bool DroitConnecte(Byte ABit) {
  TypeDroitsGroupe d;
  GetDroitsUtilisateurConnecte(d);
  return d.Droit(ABit);
}

// ALire(profile) of the teacher's profile (a cleared one when he names
// none); ASansTable without a profile table, ASansProfesseur for teacher 0.
template <class R, class F>
R LireProfil(Cardinal ANumeroProfesseur, R ASansTable, R ASansProfesseur, F&& ALire) {
  TBaseXiVlq* b = BaseCourante();
  if (!b || !b->XiAutorisationProfesseur()) return ASansTable;
  if (ANumeroProfesseur == 0) return ASansProfesseur;
  static const TypeAutorisationProfesseur kSansDroit{};
  const auto* p = b->XiProfesseur() ? b->XiProfesseur()->Lire(ANumeroProfesseur) : nullptr;
  const auto* a = p && p->NumeroAutorisation ? b->XiAutorisationProfesseur()->Lire(p->NumeroAutorisation) : nullptr;
  return ALire(a ? *a : kSansDroit);
}

template <class F>
bool LireDroitProfil(Cardinal ANumeroProfesseur, F&& ALire) {
  return LireProfil<bool>(ANumeroProfesseur, false, false, std::forward<F>(ALire));
}

const TypeAutorisationModeEnseignant& Mode(const TypeAutorisationProfesseur& A, bool AInternet) {
  return AInternet ? A.AutInternet : A.AutModeEnseignant;
}

// A subject service; else the sub-service, its parent when it is no
// part, the service it is attached to when it is, and that row's choice of
// appraisals by sub-service.
bool RegleServiceCourant(TBaseXiVlq& ABase) {
  auto* services = ABase.XiService();
  if (!services || services->NumArticleCourant == 0) return false;
  const model::assessment::TypeService* s = &services->ArticleCourant;
  if (s->GetEstService()) return true;
  if (!s->EstPartie()) s = services->Lire(services->GetNumeroPere(*s));
  if (s && s->IdentServiceRattachement != 0) s = services->Lire(services->GetNumeroServiceRattachement(*s));
  return s && s->AppreciationParSousService;
}

}  // namespace

// --- the rights record

bool* TypeDroitsGroupe::Octet(core::Integer AOctet) {
  return const_cast<bool*>(static_cast<const TypeDroitsGroupe*>(this)->Octet(AOctet));
}

const bool* TypeDroitsGroupe::Octet(core::Integer AOctet) const {
  if (AOctet >= 0 && AOctet < static_cast<core::Integer>(Droits1.size())) return &Droits1[static_cast<size_t>(AOctet)];
  const core::Integer o = AOctet - static_cast<core::Integer>(offsetof(TypeDroitsGroupe, Droits2));
  if (o >= 0 && o < static_cast<core::Integer>(Droits2.size())) return &Droits2[static_cast<size_t>(o)];
  return nullptr;
}

bool TypeDroitsGroupe::Droit(Byte ABit) const {
  const bool* b = Octet(OctetDuDroit(ABit));
  return b && *b;
}

void TypeDroitsGroupe::SetDroit(Byte ABit, bool AValeur) {
  if (bool* b = Octet(OctetDuDroit(ABit))) *b = AValeur;
}

core::Integer OctetDuDroit(Byte ABit) { return kOctetDuBit[ABit]; }

Byte DroitDeLOctet(core::Integer AOctet) {
  return AOctet >= 0 && AOctet < static_cast<core::Integer>(kBitDeLOctet.size()) ? kBitDeLOctet[static_cast<size_t>(AOctet)]
                                                                                  : 0;
}

TypeDroits MasqueDroitsOrdinaires() { return Intervalles({{1, 96}, {140, 167}}); }

TypeDroits MasqueDroitsRestreints() { return Intervalles({{140, 167}, {220, 235}}); }

core::Integer NombreSemainesAnneeScolaire() {
  const TBaseXiVlq* b = BaseCourante();
  const auto* annee = b ? b->ParametresAnnee() : nullptr;
  if (!annee) return 0;
  const double jours = annee->DerniereDate() - annee->DateDebutPremiereSemaine();
  if (jours < 0) return 0;
  return static_cast<core::Integer>(std::trunc(jours)) / 7 + 1;
}

TypeDroits EncoderNombreSemaines(Cardinal ANombre, Byte APremierBit) {
  return EncoderNombreSemaines(ANombre, APremierBit, NombreSemainesAnneeScolaire());
}

Cardinal DecoderNombreSemaines(const TypeDroits& AEnsemble, Byte APremierBit) {
  return DecoderNombreSemaines(AEnsemble, APremierBit, NombreSemainesAnneeScolaire());
}

TypeDroits EncoderNombreSemaines(Cardinal ANombre, Byte APremierBit, core::Integer ANombreSemainesAnnee) {
  TypeDroits r;
  if (static_cast<Cardinal>(std::max<core::Integer>(ANombreSemainesAnnee, 0)) < ANombre) return r;
  Cardinal reste = ANombre;
  while (reste > 1) {
    int k = kBitsParNombre - 1;
    while ((1u << k) > reste) --k;
    r.Inclure(static_cast<Byte>(APremierBit + k));
    reste %= 1u << k;
  }
  if (reste == 1) r.Inclure(APremierBit);
  return r;
}

Cardinal DecoderNombreSemaines(const TypeDroits& AEnsemble, Byte APremierBit, core::Integer ANombreSemainesAnnee) {
  Cardinal somme = 0;
  for (int k = 0; k < kBitsParNombre; ++k)
    if (AEnsemble.Contient(static_cast<Byte>(APremierBit + k))) somme += 1u << k;
  return ANombreSemainesAnnee >= 0 && static_cast<Cardinal>(ANombreSemainesAnnee) >= somme ? somme : 0;
}

void EnsembleVersDroits(const TypeDroits& AEnsemble, TypeDroitsGroupe& ADroits) {
  ADroits = TypeDroitsGroupe{};
  for (size_t o = 0; o < kBitDeLOctet.size(); ++o)
    if (kBitDeLOctet[o] != 0) *ADroits.Octet(static_cast<core::Integer>(o)) = AEnsemble.Contient(kBitDeLOctet[o]);
  ADroits.NombreSemainesAvant = DecoderNombreSemaines(AEnsemble, kPremierBitSemainesAvant);
  ADroits.NombreSemainesApres = DecoderNombreSemaines(AEnsemble, kPremierBitSemainesApres);
}

void DroitsVersEnsemble(const TypeDroitsGroupe& ADroits, TypeDroits& AEnsemble) {
  AEnsemble = TypeDroits{};
  for (size_t o = 0; o < kBitDeLOctet.size(); ++o)
    if (kBitDeLOctet[o] != 0 && *ADroits.Octet(static_cast<core::Integer>(o))) AEnsemble.Inclure(kBitDeLOctet[o]);
  AEnsemble = AEnsemble + EncoderNombreSemaines(ADroits.NombreSemainesAvant, kPremierBitSemainesAvant) +
              EncoderNombreSemaines(ADroits.NombreSemainesApres, kPremierBitSemainesApres);
}

void AutorisationsEnTableauOctets(const TypeDroits& AEnsemble, std::vector<Byte>& AOctets) {
  AOctets.assign(TypeDroits::kOctets, 0);
  AEnsemble.VersOctets(AOctets.data());
}

void TableauOctetsEnAutorisations(const std::vector<Byte>& AOctets, TypeDroits& AEnsemble) {
  std::array<Byte, TypeDroits::kOctets> octets{};
  std::copy_n(AOctets.begin(), std::min(AOctets.size(), octets.size()), octets.begin());
  AEnsemble = TypeDroits::DepuisOctets(octets.data());
}

// --- groups and the connected user

void InstallerBaseUtilisateurs(model::shared::TBaseXiUtilisateurs* ABase) { BaseUti() = ABase; }

model::shared::TBaseXiUtilisateurs* BaseUtilisateurs() { return BaseUti(); }

void GetDroitsGroupe(Cardinal ANumeroGroupe, TypeDroitsGroupe& ADroits) {
  auto* groupes = BaseUti() ? BaseUti()->XiGroupeUtilisateurs() : nullptr;
  TypeDroits ensemble = groupes ? TypeDroits{} : model::shared::DroitsDe(1, 255);
  bool restreint = false;
  if (const auto* g = groupes && ANumeroGroupe ? groupes->Lire(ANumeroGroupe) : nullptr) {
    ensemble = g->Droits;
    restreint = g->Autorisations >= TypeAutorisationGroupe::GA_ModifRestreinte;
  }
  EnsembleVersDroits(ensemble * (restreint ? MasqueDroitsRestreints() : MasqueDroitsOrdinaires()), ADroits);
}

void GetDroitsUtilisateurConnecte(TypeDroitsGroupe& ADroits) {
  const auto gestion = Gestionnaire();
  // Nobody logged in is granted nothing.
  if (!gestion || model::shared::Rogner(core::LoginCrypteVersChaine(gestion->GetLogin())).empty()) {
    ADroits = TypeDroitsGroupe{};
    return;
  }
  model::shared::TBaseXiUtilisateurs* uti = BaseUti();
  const Cardinal utilisateur = gestion->GetNumero();
  const bool connu = uti && uti->XiUtilisateur() && utilisateur && uti->XiUtilisateur()->Lire(utilisateur);
  const Cardinal profil = connu && uti->XiProfilServeur() ? uti->XiProfilServeur()->GetNumeroMonoProfil() : 0;
  const Cardinal groupe = connu ? GroupeDeLUtilisateurPourLeProfil(*uti, utilisateur, profil) : 0;
  if (groupe == 0) {
    EnsembleVersDroits(MasqueDroitsRestreints(), ADroits);
    return;
  }
  GetDroitsGroupe(groupe, ADroits);
}

bool UtilisateurConnecteEstAdministrateur() {
  const auto gestion = Gestionnaire();
  auto* profils = BaseUti() ? BaseUti()->XiProfilServeur() : nullptr;
  return gestion && profils && gestion->EstAdministrateurDuProfil(profils->GetNumeroMonoProfil());
}

bool UtilisateurConnecteGereIdentifiantsENT() {
  const TBaseXiVlq* b = BaseCourante();
  return UtilisateurConnecteEstAdministrateur() && b && b->ParametresConfiguration() &&
         b->ParametresConfiguration()->GestionENTActive();
}

bool DroitIdentifiantsEleves() { return pc::UtilisateurEtablissement() && DroitConnecte(79); }

bool DroitConsultationLimitee() { return DroitConnecte(222); }

bool DroitBit158() { return DroitConnecte(158); }

Cardinal NombreSemainesAvant() {
  TypeDroitsGroupe d;
  GetDroitsUtilisateurConnecte(d);
  return d.NombreSemainesAvant;
}

Cardinal NombreSemainesApres() {
  TypeDroitsGroupe d;
  GetDroitsUtilisateurConnecte(d);
  return d.NombreSemainesApres;
}

bool DroitSurCoursDeLaBase(Cardinal ARangBase) {
  const TBaseXiVlq* courante = BaseCourante();
  if (!pc::UtilisateurEtablissement() || !courante || !courante->XiCours() || !DroitConnecte(162)) return false;
  const TBaseXiVlq* autre = model::queries::TContexteBaseCourante::BaseDeRang(ARangBase);
  return autre && autre->XiCours() && autre->XiCours()->NombreArticles() > 0;
}

bool PeutModifierAppreciationsAutresProfs() {
  if (pc::UtilisateurEtablissementSansPersonnel()) return UtilisateurConnecteEstAdministrateur();
  return DroitAutorisationProfesseur(pc::GetNumeroProfesseurCourant());
}

bool PeutSaisirAppreciationServiceCourant() {
  if (pc::UtilisateurEtablissementSansPersonnel()) return DroitConnecte(19);
  const Cardinal p = pc::GetNumeroProfesseurCourant();
  return pc::LeProfesseurEnseigneDansLeServiceCourant(p) ||
         (LeProfesseurEstProfPrincipalDeLEleveCourant(p) && DroitAutorisationProfesseur(p));
}

bool PeutSaisirAppreciationClasseCourante() {
  TBaseXiVlq& b = BaseXiVlqCourante("PeutSaisirAppreciationClasseCourante");
  if (!RegleServiceCourant(b)) return false;
  if (pc::UtilisateurEtablissementSansPersonnel()) return DroitConnecte(19);
  const Cardinal p = pc::GetNumeroProfesseurCourant();
  auto* classes = b.XiClasse();
  return pc::LeProfesseurEnseigneDansLeServiceCourant(p) ||
         (classes && classes->EstProfPrincipalDeLaClasse(classes->NumArticleCourant, p) &&
          DroitAutorisationProfesseur(p));
}

bool PeutSaisirAppreciationClasse(Cardinal ANumeroClasse) {
  auto* classes = BaseXiVlqCourante("PeutSaisirAppreciationClasse").XiClasse();
  if (ANumeroClasse == 0 || !classes) return false;
  TSauvegardeCurseur garde(classes);
  return classes->AccederParNumero(ANumeroClasse) && PeutSaisirAppreciationClasseCourante();
}

bool PeutSaisirOrientation() {
  if (pc::IlYAUnProfesseurCourant()) return DroitSaisieOrientation(pc::GetNumeroProfesseurCourant(), false, false);
  return DroitConnecte(28) && !pc::IlYAUnPersonnelCourant();
}

// --- teachers' profiles

bool AccesServiceAutresProfs(Cardinal ANumeroProfesseur, bool AInternet) {
  return LireDroitProfil(ANumeroProfesseur, [&](const auto& a) { return Mode(a, AInternet).AccesServiceAutreProfs; });
}

bool DroitAutorisationProfesseur(Cardinal ANumeroProfesseur) {
  return LireDroitProfil(ANumeroProfesseur, [](const auto& a) { return a.AutInternet.AutProfPrincipal.ModifAppAutresProfs; });
}

bool DroitSaisieAutorisationProfesseur(Cardinal ANumeroProfesseur, bool ABrisquet, bool AInternet) {
  return LireDroitProfil(ANumeroProfesseur, [&](const TypeAutorisationProfesseur& a) {
    if (AInternet) return a.AutInternet.AutProfPrincipal.SaisieAppGenerale;
    return ABrisquet ? a.AutBrisquet.AutProfPrincipal.SaisieAppGenerale
                     : a.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;
  });
}

Cardinal SaisieNbJoursAvantInternet(Cardinal ANumeroProfesseur) {
  return LireProfil<Cardinal>(ANumeroProfesseur, 0, 0,
                              [](const auto& a) { return a.AutInternet.AutAbsence.SaisieNbJoursAvant; });
}

bool JoindreDocumentInternet(Cardinal ANumeroProfesseur) {
  return LireDroitProfil(ANumeroProfesseur, [](const auto& a) { return a.AutInternet.AutCahierDeTexte.JoindreDocument; });
}

core::Integer TailleMaxDocJointInternet(Cardinal ANumeroProfesseur) {
  constexpr core::Integer kTailleParDefaut = 5000;
  return LireProfil<core::Integer>(ANumeroProfesseur, kTailleParDefaut, kTailleParDefaut,
                                   [](const auto& a) { return a.AutInternet.AutCahierDeTexte.TailleMaxDocJoint; });
}

bool SaisieAutrePunitionInternet(Cardinal ANumeroProfesseur) {
  return LireProfil<bool>(ANumeroProfesseur, false, true,
                          [](const auto& a) { return a.AutInternet.AutAbsence.SaisieAutrePunition; });
}

bool DroitSaisieOrientation(Cardinal ANumeroProfesseur, bool AInternet, bool ABrisquet) {
  return LireDroitProfil(ANumeroProfesseur, [&](const TypeAutorisationProfesseur& a) {
    if (ABrisquet) return a.AutBrisquet.AutProfPrincipal.SaisieOrientation;
    return Mode(a, AInternet).AutProfPrincipal.SaisieOrientation;
  });
}

bool DroitSaisieOrientationProfPrincipal(Cardinal ANumeroProfesseur, bool AInternet, bool ABrisquet) {
  return DroitSaisieOrientation(ANumeroProfesseur, AInternet, ABrisquet) &&
         LeProfesseurEstProfPrincipalDeLEleveCourant(ANumeroProfesseur);
}

bool PeutSaisirOrientationEleve(Cardinal ANumeroProfesseur, Cardinal AIdentEleve, bool AInternet, bool ABrisquet) {
  auto* eleves = BaseXiVlqCourante("PeutSaisirOrientationEleve").XiEleve();
  if (!eleves) return false;
  TSauvegardeCurseur garde(eleves);
  return PositionnerEleveParIdent(AIdentEleve) &&
         DroitSaisieOrientationProfPrincipal(ANumeroProfesseur, AInternet, ABrisquet);
}

bool AccesToutBulletin(Cardinal ANumeroProfesseur, bool AInternet) {
  return LireDroitProfil(ANumeroProfesseur, [&](const auto& a) { return Mode(a, AInternet).AccesToutBulletin; });
}

bool DroitSaisieNotesProfesseurCourant(core::Integer AMode) {
  const Cardinal p = pc::GetNumeroProfesseurCourant();
  if (p <= 1) return true;
  return LireDroitProfil(p, [&](const TypeAutorisationProfesseur& a) {
    switch (AMode) {
      case 1: return a.AutBrisquet.SaisieNotes;
      case 2: return a.AutModeEnseignant.SaisieNotes;
      case 3: return a.AutInternet.SaisieNotes;
      default: return false;
    }
  });
}

bool DroitSaisieNotesModeEnseignant() { return DroitSaisieNotesProfesseurCourant(2); }

bool AppliquerSaisieAbsenceOuverte(Cardinal ANumeroAutorisation, bool AValeur) {
  auto* profils = BaseXiVlqCourante("AppliquerSaisieAbsenceOuverte").XiAutorisationProfesseur();
  const TypeAutorisationProfesseur* lu = profils && ANumeroAutorisation ? profils->Lire(ANumeroAutorisation) : nullptr;
  if (!lu) return false;
  TypeAutorisationProfesseur profil = *lu;
  profil.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = AValeur;
  profil.AutInternet.AutAbsence.SaisieAbsenceOuverte = AValeur;
  return ModifierSurModeleAutorisationProfesseur(ANumeroAutorisation, profil);
}

void AppliquerSaisieAbsenceOuverteATousLesProfils(bool AValeur) {
  auto* profils = BaseXiVlqCourante("AppliquerSaisieAbsenceOuverteATousLesProfils").XiAutorisationProfesseur();
  if (!profils) return;
  for (Cardinal n : profils->IndexCreation()->NumerosArticles()) AppliquerSaisieAbsenceOuverte(n, AValeur);
}

}  // namespace business::people
