#include "formats/product/GestionnairesArticlesInitiauxVlq.h"

#include <vector>

#include "core/ChainesRessources.h"
#include "formats/product/GestionnaireArticlesInitiauxPublication.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/schoollife/Type_GenrePunition.h"

namespace formats::product {

namespace mc = model::contracts;
using formats::shared::CreerParService;
using TGestionnaire = TGestionnaireArticlesInitiauxMarvix;

namespace {

// The row of that label.
template <class Xi>
Cardinal ChercherParLibelle(Xi& ATable, const String& ALibelle) {
  if constexpr (requires { ATable.NumeroArticleDeLibelle(ALibelle); })
    return ATable.NumeroArticleDeLibelle(ALibelle);
  else
    return ATable.NumeroArticleDeProfesseurEtLibelle(0, ALibelle);  // the rows common to every owner
}

// ATrouve when not 0, else created by ACreer through the service I unless
// only searching; 0 when neither. ACreer is given the service and the out
// number.
template <class I, class F>
Cardinal TrouverOuCreer(const TGestionnaire& AGestionnaire, Cardinal ATrouve, bool AChercherSeulement, F ACreer) {
  return ATrouve == 0 && !AChercherSeulement ? CreerParService(AGestionnaire.Service<I>(), ACreer) : ATrouve;
}

// A key of the translation dictionary, with the genre the row is made with.
struct TCleGenre {
  const char16_t* Cle;
  uint8_t Genre = 0;
};

// An entry's label: the text of its key (a key, or an entry with its Cle),
// or the label it holds (an entry with its Libelle).
String TexteDe(const char16_t* ACle, const TGestionnaire& G) { return G.Texte(ACle); }
template <class E>
requires requires(const E& e) { e.Cle; }
String TexteDe(const E& AEntree, const TGestionnaire& G) { return G.Texte(AEntree.Cle); }
template <class E>
requires requires(const E& e) { e.Libelle; }
String TexteDe(const E& AEntree, const TGestionnaire&) { return AEntree.Libelle; }

// Each entry's text found or created, then registered as built in unless
// the rows are examples.
template <class Xi, class I, bool AExemples = false, class Entrees, class F>
void AssurerPreExistants(const TGestionnaire& AGestionnaire, bool AChercherSeulement, const Entrees& AEntrees,
                         F ACreer) {
  Xi* table = AGestionnaire.Table<Xi>();
  if (!table) return;
  for (const auto& e : AEntrees) {
    const String libelle = TexteDe(e, AGestionnaire);
    const Cardinal n = TrouverOuCreer<I>(AGestionnaire, ChercherParLibelle(*table, libelle), AChercherSeulement,
                                         [&](I& s, Cardinal& c) { return ACreer(s, libelle, e, c); });
    if constexpr (!AExemples) table->AjouterPreExistants(n);
  }
}

// Kinds made from their label alone, the keys of ACles: a step of its own.
template <class Xi, class I, const auto& ACles>
void LibellesSimples(const TGestionnaire& G, bool AChercherSeulement) {
  AssurerPreExistants<Xi, I>(G, AChercherSeulement, ACles,
                             [](I& s, const String& l, const auto&, Cardinal& n) { return s.Creer(l, n); });
}

// Rows created when the table held none before the step; each skipped when
// its label is already there.
template <class Xi, class I, class Entrees, class F>
void CreerExemples(const TGestionnaire& G, Integer ANombreArticlesInitiaux, const Entrees& AEntrees, F ACreer) {
  if (ANombreArticlesInitiaux == 0) AssurerPreExistants<Xi, I, true>(G, false, AEntrees, ACreer);
}

// Declares the texts of the keys ACles (or of their entries' member ACle)
// while the dictionary has none; as many texts as keys.
template <class K, size_t N, class M = std::nullptr_t>
bool DeclarerTextes(const K (&ACles)[N], const char16_t* const (&ATextes)[N], M ACle = nullptr) {
  for (size_t i = 0; i < N; ++i)
    if constexpr (std::is_null_pointer_v<M>)
      core::DeclarerTexteParDefaut(ACles[i], ATextes[i]);
    else
      core::DeclarerTexteParDefaut(ACles[i].*ACle, ATextes[i]);
  return true;
}

// ---- marking periods ----

// The six standard marking periods, built in, official and each the
// table's standard period of its genre.
void PeriodesStd(const TGestionnaire& G, bool AChercherSeulement) {
  auto* table = G.Table<model::assessment::TXiPeriodeNotation>();
  if (!table) return;
  for (const auto& p : model::assessment::kPeriodesStd) {
    const String libelle = G.Texte(p.CleLibelle);
    const Cardinal n = TrouverOuCreer<mc::IServicePeriodeNotation>(
        G, ChercherParLibelle(*table, libelle), AChercherSeulement, [&](mc::IServicePeriodeNotation& s, Cardinal& c) {
          return s.Creer(libelle, static_cast<mc::TypeGenreNotation>(p.Infos.GenreNotation),
                         static_cast<mc::TypeNotationTrimestrielle>(p.Infos.NotationTrimestrielle),
                         static_cast<mc::TypeNotationSemestrielle>(p.Infos.NotationSemestrielle), false, c);
        });
    table->AjouterPreExistants(n);
    table->AjouterOfficielles(n);
    table->DeclarerPeriodeStd(n, p.Genre);
  }
}

// Three examples in an empty table.
void PeriodesExemples(const TGestionnaire& G, Integer ANombreArticlesInitiaux) {
  CreerExemples<model::assessment::TXiPeriodeNotation, mc::IServicePeriodeNotation>(
      G, ANombreArticlesInitiaux, model::assessment::kClesPeriodesExemples,
      [](mc::IServicePeriodeNotation& s, const String& l, const auto&, Cardinal& n) {
        return s.Creer(l, mc::TypeGenreNotation{}, mc::TypeNotationTrimestrielle{}, mc::TypeNotationSemestrielle{},
                       true, n);
      });
}

// ---- report cards and templates, mentions ----

// The standard report-card model, built in and the table's standard.
void BulletinStandard(const TGestionnaire& G, bool AChercherSeulement) {
  auto* table = G.Table<model::assessment::TXiBulletin>();
  if (!table) return;
  const String nom = G.Texte(u"VlqBulletinStandard");
  const Cardinal n =
      TrouverOuCreer<mc::IServiceBulletin>(G, table->NumeroArticleDeNom(nom), AChercherSeulement,
                                           [&](mc::IServiceBulletin& s, Cardinal& c) { return s.Creer(nom, c); });
  table->AjouterPreExistants(n);
  table->SetNumeroStandard(n);
}

// The standard report template: the table's standard only.
void MaquetteReleveStandard(const TGestionnaire& G, bool AChercherSeulement) {
  auto* table = G.Table<model::assessment::TXiMaquetteReleve>();
  if (!table) return;
  const String libelle = G.Texte(u"VlqMaquetteReleveStandard");
  // The index holds 16 characters.
  table->SetNumeroStandard(TrouverOuCreer<mc::IServiceMaquetteReleve>(
      G, table->NumeroArticleDeLibelle(core::TypeChaineCourte16(libelle)), AChercherSeulement,
      [&](mc::IServiceMaquetteReleve& s, Cardinal& c) { return s.Creer(libelle, c); }));
}

// Four example mentions in an empty table.
constexpr const char16_t* kClesMentionsExemples[] = {u"VlqMentionFelicitations", u"VlqMentionEncouragements",
                                                     u"VlqAvertissementDeTravail", u"VlqAvertissementDeConduite"};
void MentionsExemples(const TGestionnaire& G, Integer ANombreArticlesInitiaux) {
  CreerExemples<model::assessment::TXiMention, mc::IServiceMention>(
      G, ANombreArticlesInitiaux, kClesMentionsExemples,
      [](mc::IServiceMention& s, const String& l, const auto&, Cardinal& n) { return s.Creer(l, n); });
}

// ---- the empty class and group ----

// The row of empty name.
template <class Xi, class I>
void ArticleVide(const TGestionnaire& G, bool AChercherSeulement) {
  Xi* table = G.Table<Xi>();
  if (!table) return;
  table->SetNumeroArticleVide(TrouverOuCreer<I>(G, table->NumeroArticleDeNom({}), AChercherSeulement,
                                                [](I& s, Cardinal& c) { return s.Creer(String(), c); }));
}

// ---- streams ----

// The national list of streams, by kind and short label.
void FilieresNationales(const TGestionnaire& G, bool AChercherSeulement) {
  auto* table = G.Table<model::assessment::TXiFiliere>();
  if (!table) return;
  for (const auto& filiere : model::assessment::FilieresNationales()) {
    const String libelle = filiere.LibelleCourt;
    table->AjouterPreExistants(TrouverOuCreer<mc::IServiceFiliere>(
        G, table->NumeroArticleDeGenreEtLibelleCourt(filiere.Genre, libelle), AChercherSeulement,
        [&](mc::IServiceFiliere& s, Cardinal& c) {
          return s.Creer(static_cast<mc::TypeGenreFiliere>(filiere.Genre), libelle, libelle, c);
        }));
  }
}

// ---- kinds found by label, created by label (and genre where the kind has one) ----

using GP = model::schoollife::TypeGenrePunition;
const TCleGenre kClesNaturesPunition[] = {{u"VlqPunitionExclusionCours", core::Byte(GP::GP_ExclusionCours)},
                                          {u"VlqPunitionRetenue", core::Byte(GP::GP_Retenues)},
                                          {u"VlqPunitionTIG", core::Byte(GP::GP_TIG)},
                                          {u"VlqPunitionDevoir", core::Byte(GP::GP_Devoir)}};
// The built-in kinds' labels while the dictionary has none: distinct, at
// most 50 characters.
[[maybe_unused]] const bool kTextesNaturesPunitionDeclares = DeclarerTextes(
    kClesNaturesPunition, {u"Exclusion de cours", u"Retenue", u"Travail d'intérêt général", u"Devoir supplémentaire"},
    &TCleGenre::Cle);

// Punishment or sanction kinds, made from their label and genre: the
// entries AListe gives for the manager's texts.
template <class Xi, class I, class Genre, auto AListe>
void NaturesInitiales(const TGestionnaire& G, bool AChercherSeulement) {
  AssurerPreExistants<Xi, I>(G, AChercherSeulement, AListe([&G](const String& ACle) { return G.Texte(ACle); }),
                             [](I& s, const String& l, const TypeNatureInitiale& e, Cardinal& n) {
                               return s.Creer(l, static_cast<Genre>(e.Genre), n);
                             });
}

// The third is the table's in-company kind.
constexpr const char16_t* kClesTypesDeStage[] = {u"VlqTypeDeStageDomaineProfessionnel", u"VlqTypeDeStageOuvrier",
                                                 u"VlqTypeDeStageEnEntreprise"};
void TypesDeStage(const TGestionnaire& G, bool AChercherSeulement) {
  LibellesSimples<model::schoollife::TXiTypeDeStage, mc::IServiceTypeDeStage, kClesTypesDeStage>(G, AChercherSeulement);
  if (auto* table = G.Table<model::schoollife::TXiTypeDeStage>())
    table->SetNumeroEnEntreprise(table->NumeroArticleDeLibelle(G.Texte(kClesTypesDeStage[2])));
}

// The built-in categories' texts while the dictionary has none: unique and
// the same at every load, since the rows are found again by label.
[[maybe_unused]] const bool kTextesCategoriesDeclares =
    DeclarerTextes(model::schoollife::kClesCategoriesCahierDeTexte,
                   {u"Cours", u"Correction", u"Devoir", u"Interrogation", u"TD", u"TP"});

void ModelesTravailAFaire(const TGestionnaire& G, bool AChercherSeulement) {
  AssurerPreExistants<model::schoollife::TXiModeleTravailAFaire, mc::IServiceModeleTravailAFaire>(
      G, AChercherSeulement, model::schoollife::kModelesTravailAFaireIntegres,
      [](mc::IServiceModeleTravailAFaire& s, const String& l, const auto& e, Cardinal& n) {
        return s.Creer(0, l, static_cast<mc::TypeGenreTravailAFaire>(e.Genre), n);
      });
}

constexpr const char16_t* kClesNatures[] = {u"VlqNatureApprentissage", u"VlqNaturePassage", u"VlqNatureRedoublement",
                                            u"VlqNatureReorientation", u"VlqNatureVieActive"};

// ---- example absence and lateness reasons ----

// The example reasons' colours cycle through twelve, in this order.
constexpr model::shared::TColor kCouleursExemples[] = {16776960, 16711935, 16711680, 65535, 65280, 255,
                                                       8421376,  8388736,  8388608,  32768, 32896, 128};

// The example reasons of AEntrees in their order, each its code, label and
// the colour of its rank, then what ARemplir gives it of its entry.
template <class T, class E, size_t N, class F>
std::vector<T> MotifsDe(const E (&AEntrees)[N], F ARemplir) {
  std::vector<T> r;
  for (size_t i = 0; i < N; ++i) {
    T m;
    m.Code = AEntrees[i].Code;
    m.Libelle = AEntrees[i].Libelle;
    m.Couleur = kCouleursExemples[i % std::size(kCouleursExemples)];
    ARemplir(m, AEntrees[i]);
    r.push_back(m);
  }
  return r;
}

// Each example row of an empty table through the reasons' service, unless a
// reason already has its label; a failing creation is skipped.
template <class Xi, class I, class C, auto ALignes>
void MotifsExemples(const TGestionnaire& G, Integer ANombreArticlesInitiaux) {
  CreerExemples<Xi, I>(G, ANombreArticlesInitiaux, ALignes(), [](I& s, const String&, const auto& m, Cardinal& n) {
    return s.CreerSurModele(formats::shared::CommeArticleContrat<C>(m), n);
  });
}

// The thirteen example lateness reasons (code, label, colour), as the
// absence reasons.
const std::vector<model::schoollife::TypeMotifRetard>& MotifsRetardExemples() {
  struct TMotif {
    const char16_t *Code, *Libelle;
  };
  static const TMotif kMotifs[] = {
      {u"CA", u"CONVOCATION ADMINISTRATIVE"}, {u"DI", u"DIVERS"},
      {u"PR", u"PROBLEME DE REVEIL"},         {u"TR", u"PROBLEME DE TRANSPORT"},
      {u"RF", u"RAISONS FAMILIALES"},         {u"RA", u"RDV ASSISTANTE SOCIALE"},
      {u"RC", u"RDV COP"},                    {u"MS", u"RDV MEDECIN SCOLAIRE"},
      {u"RM", u"RDV MEDICAL EXTERIEUR"},      {u"RE", u"REUNION (AUTRE)"},
      {u"RD", u"REUNION DELEGUE"},            {u"RF", u"REUNION FSE"},
      {u"SE", u"SANS EXCUSES"}};
  static const auto kLignes = MotifsDe<model::schoollife::TypeMotifRetard>(kMotifs, [](auto&, const auto&) {});
  return kLignes;
}

// ---- example sequences ----

// Ten example sequences in an empty table.
void SequencesExemples(const TGestionnaire& G, Integer ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0 || !G.Table<model::schoollife::TXiSequenceAbsence>()) return;
  const auto service = G.Service<mc::IServiceSequenceAbsence>();
  // SeqMatin is 0, SeqSoir 2.
  struct TSequence {
    const char16_t *Code, *Debut, *Fin;
    uint8_t Genre;
  };
  static const TSequence kSequences[] = {
      {u"M1", u"08H00", u"09H00", 0}, {u"M2", u"09H00", u"10H00", 0}, {u"M3", u"10H00", u"11H00", 0},
      {u"M4", u"11H00", u"12H00", 0}, {u"M5", u"12H00", u"13H00", 0}, {u"S0", u"13H00", u"14H00", 2},
      {u"S1", u"14H00", u"15H00", 2}, {u"S2", u"15H00", u"16H00", 2}, {u"S3", u"16H00", u"17H00", 2},
      {u"S4", u"17H00", u"18H00", 2}};
  // The table is empty: no code can be there yet.
  for (const TSequence& q : kSequences)
    CreerParService(service, [&](mc::IServiceSequenceAbsence& s, Cardinal& n) {
      return s.Creer(q.Code, q.Debut, q.Fin, static_cast<mc::TypeGenreSequence>(q.Genre), n);
    });
}

// ---- media ----

// The built-in media's texts while the dictionary has none: the labels
// distinct, at most 25 characters, the codes at most 5.
[[maybe_unused]] const bool kTextesMediasDeclares =
    DeclarerTextes(model::schoollife::kClesMedias, {u"Téléphone", u"Courrier", u"Fax", u"E-mail", u"Entretien", u"SMS"},
                   &model::schoollife::TCleMedia::CleLibelle) &&
    DeclarerTextes(model::schoollife::kClesMedias, {u"TEL", u"COU", u"FAX", u"MEL", u"ENT", u"SMS"},
                   &model::schoollife::TCleMedia::CleCode);

// The twelve media, found by label and direction, created from their full
// rows through the media service.
void Medias(const TGestionnaire& G, bool AChercherSeulement) {
  auto* table = G.Table<model::schoollife::TXiMedia>();
  if (!table) return;
  for (const model::schoollife::TypeMedia& m : MediasPreExistants([&G](const String& ACle) { return G.Texte(ACle); })) {
    table->AjouterPreExistants(TrouverOuCreer<mc::IServiceMedia>(
        G, table->NumeroArticleDeLibelleEtEnvoi(m.Libelle, m.Envoi), AChercherSeulement,
        [&](mc::IServiceMedia& s, Cardinal& c) {
          return s.CreerSurModele(formats::shared::CommeArticleContrat<mc::TypeMedia>(m), c);
        }));
  }
}

// ---- guidance statistics models ----

// Their names while the dictionary has none: distinct within ten characters.
[[maybe_unused]] const bool kTextesModelesOrientationDeclares = [] {
  using M = model::schoollife::TypeModeleOrientationPreExistant;
  core::DeclarerTexteParDefaut(model::schoollife::CleModeleOrientationPreExistant(M::MOP_Standard), u"Standard");
  core::DeclarerTexteParDefaut(model::schoollife::CleModeleOrientationPreExistant(M::MOP_CSP), u"CSP");
  core::DeclarerTexteParDefaut(model::schoollife::CleModeleOrientationPreExistant(M::MOP_Secteur), u"Secteur");
  return true;
}();

// The three guidance statistics models, found by their names (cut to the
// row's ten characters): the standard one made by the service from its
// name, the two led by a column from their full rows.
void ModelesOrientation(const TGestionnaire& G, bool AChercherSeulement) {
  using M = model::schoollife::TypeModeleOrientationPreExistant;
  auto* table = G.Table<model::schoollife::TXiModeleOrientation>();
  if (!table) return;
  for (const M modele : {M::MOP_Standard, M::MOP_CSP, M::MOP_Secteur}) {
    const core::TypeChaineCourte10 libelle(G.Texte(model::schoollife::CleModeleOrientationPreExistant(modele)));
    const Cardinal n = TrouverOuCreer<mc::IServiceModeleOrientation>(
        G, table->NumeroArticleDeLibelle(libelle), AChercherSeulement,
        [&](mc::IServiceModeleOrientation& s, Cardinal& c) {
          if (modele == M::MOP_Standard) return s.Creer(libelle.VersChaine(), c);
          const model::schoollife::TypeModeleOrientation m = table->ArticlePreExistant(modele, libelle.VersChaine());
          return s.CreerSurModele(formats::shared::CommeArticleContrat<mc::TypeModeleOrientation>(m), c);
        });
    if (n != 0) table->AjouterPreExistants(n);
  }
}

}  // namespace

// ---- the data other writers of these rows share ----

std::vector<TypeNatureInitiale> NaturesPunitionPreExistantes(const TTexteDeCle& ATexte) {
  std::vector<TypeNatureInitiale> r;
  for (const TCleGenre& c : kClesNaturesPunition) r.push_back({ATexte(c.Cle), c.Genre});
  return r;
}

std::vector<TypeNatureInitiale> NaturesSanctionPreExistantes(const TTexteDeCle& ATexte) {
  std::vector<TypeNatureInitiale> r;
  for (const auto& n : model::schoollife::kNaturesSanctionInitiales)
    r.push_back({n.Ressource ? core::ChargerChaine(*n.Ressource) : ATexte(n.Cle), static_cast<core::Byte>(n.Genre)});
  return r;
}

const std::vector<model::schoollife::TypeMotifAbsenceEleve>& MotifsAbsenceEleveExemples() {
  struct TMotif {
    const char16_t *Code, *Libelle;
    bool Sante, Recevable, HorsEtablissement;
  };
  static const TMotif kMotifs[] = {{u"99", u"INFIRMERIE", true, true, false},
                                   {u"MA", u"MALADIE AVEC CERTIFICAT", true, true, true},
                                   {u"ML", u"MALADIE SANS CERTIFICAT", true, true, true},
                                   {u"RM", u"RDV MEDICAL EXTERIEUR", true, true, true},
                                   {u"VM", u"VISITE MEDICALE", true, true, false},
                                   {u"CA", u"CONVOCATION ADMINISTRATIV", false, true, false},
                                   {u"DI", u"DIVERS", false, true, true},
                                   {u"ET", u"EXCLUSION TEMPORAIRE", false, true, true},
                                   {u"TR", u"PROBLEME DE TRANSPORT", false, true, true},
                                   {u"RF", u"RAISON FAMILIALE", false, true, true},
                                   {u"RA", u"RDV ASSISTANTE SOCIALE", false, true, false},
                                   {u"RC", u"RDV COP", false, true, false},
                                   {u"RE", u"REUNION (AUTRE)", false, true, true},
                                   {u"RD", u"REUNION DELEGUES", false, true, false},
                                   {u"RF", u"REUNION FSE", false, true, false},
                                   {u"SE", u"SANS EXCUSES", false, false, true},
                                   {u"SS", u"SORTIE SCOLAIRE OU PEDAGO", false, true, true},
                                   {u"ST", u"STAGE EN ENTREPRISE", false, true, true}};
  static const auto kLignes = MotifsDe<model::schoollife::TypeMotifAbsenceEleve>(kMotifs, [](auto& m, const TMotif& e) {
    m.Sante = e.Sante;
    m.Recevable = e.Recevable;
    m.HorsEtablissement = e.HorsEtablissement;
  });
  return kLignes;
}

std::vector<model::schoollife::TypeMedia> MediasPreExistants(const TTexteDeCle& ATexte) {
  std::vector<model::schoollife::TypeMedia> r;
  Cardinal ordre = 0;
  for (const model::schoollife::TCleMedia& c : model::schoollife::kClesMedias) {
    ++ordre;
    for (const bool envoi : {true, false}) {
      model::schoollife::TypeMedia m;
      m.Ordre = envoi ? ordre : ordre + std::size(model::schoollife::kClesMedias);
      m.Code = ATexte(c.CleCode);
      m.Libelle = ATexte(c.CleLibelle);
      m.Envoi = envoi;
      r.push_back(m);
    }
  }
  return r;
}

// ---- attachment ----

void AttacherGestionnairesArticlesInitiauxVlq(TNetBaseVlq& ABase) {
  using E = formats::shared::TEtapesGestionnaire<>;
  static const E kGestionnaires[] = {
      {u"Filiere", &FilieresNationales},
      {u"Bulletin", &BulletinStandard},
      {u"MaquetteReleve", &MaquetteReleveStandard},
      {u"Mention", nullptr, &MentionsExemples},
      // The class and the group of empty name.
      {u"Classe", nullptr, nullptr, &ArticleVide<as::TXiClasse, mc::IServiceClasse>},
      {u"Groupe", nullptr, nullptr, &ArticleVide<as::TXiGroupe, mc::IServiceGroupe>},
      {u"PeriodeNotation", &PeriodesStd, &PeriodesExemples},
      {u"SequenceAbsence", nullptr, &SequencesExemples},
      // The examples come into an empty table through the reasons' service,
      // each unless a reason already has its label.
      {u"MotifAbsenceEleve", nullptr,
       &MotifsExemples<sl::TXiMotifAbsenceEleve, mc::IServiceMotifAbsenceEleve, mc::TypeMotifAbsenceEleve,
                       &MotifsAbsenceEleveExemples>},
      {u"MotifRetard", nullptr,
       &MotifsExemples<sl::TXiMotifRetard, mc::IServiceMotifRetard, mc::TypeMotifRetard, &MotifsRetardExemples>},
      {u"Nature", &LibellesSimples<sl::TXiNature, mc::IServiceNature, kClesNatures>},
      {u"NaturePunition", &NaturesInitiales<sl::TXiNaturePunition, mc::IServiceNaturePunition, mc::TypeGenrePunition,
                                            &NaturesPunitionPreExistantes>},
      {u"NatureSanction", &NaturesInitiales<sl::TXiNatureSanction, mc::IServiceNatureSanction, mc::TypeGenreSanction,
                                            &NaturesSanctionPreExistantes>},
      {u"CategorieCahierDeTexte", &LibellesSimples<sl::TXiCategorieCahierDeTexte, mc::IServiceCategorieCahierDeTexte,
                                                   sl::kClesCategoriesCahierDeTexte>},
      {u"ModeleTravailAFaire", &ModelesTravailAFaire},
      {u"SymptomeMedical",
       &LibellesSimples<sl::TXiSymptomeMedical, mc::IServiceSymptomeMedical, sl::kClesSymptomesMedicauxPreExistants>},
      {u"TypeDeStage", &TypesDeStage},
      {u"Media", &Medias},
      {u"ModeleOrientation", &ModelesOrientation},
      {u"PublicationSurInternet", &DeclarerArbrePublication},
  };
  for (const TTableRegistreVlq& t : RegistreTablesVlq())
    for (const E& e : kGestionnaires)
      if (String(t.Nom) == e.Table)
        formats::shared::AttacherGestionnaire(
            ABase.NetXiVlq(t.Position),
            core::CreerRef<formats::shared::TGestionnaireParEtapes<>>(ABase.GetBaseXi(), e));
}

}  // namespace formats::product
