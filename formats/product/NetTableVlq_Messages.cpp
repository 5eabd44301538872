#include "formats/product/NetTableVlq_Messages.h"

#include <cstring>
#include <typeindex>
#include <utility>

#include "core/Chaines.h"
#include "formats/product/NetBaseVlq.h"
#include "model/shared/TableQdr_Commun.h"
#include "formats/shared/NetMessagesAnciens.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/queries/RequetesVisu_MaitreDeStage.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/RequetesVisu_Classe.h"
#include "model/queries/Requetes_Eleve.h"

namespace formats::product {

namespace fs = formats::shared;
namespace ms = model::shared;
using GIM = ms::TypeGenreIndividuMessage;
using P = objectdb::TypeProduitQuorvel;
using objectdb::TXiClientServeur_;

namespace {
// The people of kind AGenre (a TypeGenreIndividuMessage ordinal) in the
// product base ABaseXi: their table and their name queries, nil for a kind
// without them.
struct TPersonnesDuGenre {
  TXiClientServeur_* Table = nullptr;
  model::queries::IRequetesVisuIndividuMessage* Noms = nullptr;
};
TPersonnesDuGenre PersonnesDuGenre(const objectdb::TBaseXi* ABaseXi, Integer AGenre) {
  const auto* base = dynamic_cast<const model::queries::TBaseXiVlq*>(ABaseXi);
  if (!base || AGenre < 0) return {};
  switch (static_cast<GIM>(AGenre)) {
    case GIM::GIM_Professeur: return {base->XiProfesseur(), base->RequetesVisuProfesseur()};
    case GIM::GIM_Responsable: return {base->XiResponsable(), base->RequetesVisuResponsable()};
    case GIM::GIM_Eleve: return {base->XiEleve(), base->RequetesVisuEleve()};
    case GIM::GIM_Personnel: return {base->XiPersonnel(), base->RequetesVisuPersonnel()};
    case GIM::GIM_MaitreDeStage: return {base->XiMaitreDeStage(), base->RequetesVisuMaitreDeStage()};
    case GIM::GIM_IPR: return {base->XiInspecteurPedagogique(), base->RequetesVisuInspecteurPedagogique()};
    case GIM::GIM_RespEntreprise: return {base->XiEntreprise(), nullptr};
    default: return {};
  }
}
}  // namespace

objectdb::TXiClientServeur_* TablePersonneDuGenre(const objectdb::TBaseXi* ABaseXi, Integer AGenre) {
  return PersonnesDuGenre(ABaseXi, AGenre).Table;
}

// ---- people of the tables read later ----

bool TPersonnesMessagesApresLecture::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<core::IConvertisseurPostLecture>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

// Two errors as one: the first alone, or both under a parent of that message.
void JoindreErreurs(TRef<core::IErreur>& AErreur, const TRef<core::IErreur>& AAutre, const String& AMessage) {
  if (!AAutre) return;
  if (!AErreur) {
    AErreur = AAutre;
    return;
  }
  TRef<core::IErreur> parent;
  core::AjouterAErreur(AErreur, parent, AMessage);
  core::AjouterAErreur(AAutre, parent, AMessage);
  AErreur = parent;
}

void TPersonnesMessagesApresLecture::ExecuterPostLecture() {
  const std::vector<TReference> references = std::exchange(FReferences, {});
  // Each table's failures gathered as its reading gathers them: the rows'
  // under one parent, under the table's, under the data item's.
  TRef<core::IErreur> article, articles;
  for (size_t i = 0; i < references.size(); ++i) {
    const TReference& r = references[i];
    // A row the reading dropped since has nothing left to resolve.
    if (const Cardinal numero = r.Messages->IdentEnNumero(r.IdentMessage))
      if (const Cardinal personne = fs::IdentEnNumeroDeserialisation(r.Personnes, r.Ident, false, r.Messages, article))
        r.Affecter(*r.Messages, numero, r.Cible, personne);
    const TReference* suivante = i + 1 < references.size() ? &references[i + 1] : nullptr;
    const bool memeTable = suivante && suivante->Messages == r.Messages;
    if (memeTable && suivante->IdentMessage == r.IdentMessage) continue;
    core::AjouterAErreur(article, articles,
                         core::FormaterMessage(u"LireArticle %s : Erreur de convertion", {r.NomDonnee}));
    article = nullptr;
    if (memeTable) continue;
    TRef<core::IErreur> table, donnee;
    core::AjouterAErreur(articles, table, core::FormaterMessage(u"LireDonnee %s : Erreur chargement", {r.NomDonnee}));
    core::AjouterAErreur(table, donnee,
                         core::FormaterMessage(u"Erreur de désérialisation NetDonnee %s", {r.NomDonnee}));
    JoindreErreurs(FErreurs, donnee, u"Erreur lecture base");
    articles = nullptr;
  }
}

TRef<core::IErreur> TPersonnesMessagesApresLecture::PrendreErreurs() { return std::exchange(FErreurs, nullptr); }

void TPersonnesMessagesApresLecture::Oublier() {
  FReferences.clear();
  FErreurs = nullptr;
}

namespace {

// The number of the person of ident AIdent in the table of its kind: 0 for a
// kind without a table, a conversion error for an ident not found. While
// the base loads, an ident not found yet may be of a table still to come:
// the row keeps 0 until the whole base is read.
template <class Row>
Cardinal PersonneDeserialisee(const objectdb::TNetXi& ANet, Integer AGenre, Cardinal AIdent, Cardinal AIdentMessage,
                              bool ACible, TRef<core::IErreur>& AErreur) {
  TXiClientServeur_* table = TablePersonneDuGenre(ANet.BaseXi(), AGenre);
  if (!table) return 0;
  if (AIdent != 0) {
    if (const Cardinal n = table->IdentEnNumero(AIdent)) return n;
    // The product base's converter; another base has none.
    auto* base = dynamic_cast<TNetBaseVlq*>(ANet.NetBase());
    if (base && ANet.EtatBase(objectdb::TypeEtatBase::ebEnChargement) && base->PersonnesMessagesApresLecture()) {
      base->PersonnesMessagesApresLecture()->Differer<Row>(ANet, AIdentMessage, ACible, table, AIdent);
      return 0;
    }
  }
  return fs::IdentEnNumeroDeserialisation(table, AIdent, false, ANet.Xi(), AErreur);
}
Cardinal PersonneSerialisee(const objectdb::TBaseXi* ABaseXi, Integer AGenre, Cardinal ANumero,
                            const TXiClientServeur_* AXi, TRef<core::IErreur>& AErreur) {
  TXiClientServeur_* table = TablePersonneDuGenre(ABaseXi, AGenre);
  return table ? fs::NumeroEnIdentSerialisation(table, ANumero, false, AXi, AErreur) : 0;
}

}  // namespace

// ---- the current layouts ----

template <class Row, class Stored>
TRef<core::IErreur> TNetMessageEnvoyeCourant<Row, Stored>::DeserialiserArticle(const Stored& N, Row& X,
                                                                               TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.NumeroDestinataire =
      PersonneDeserialisee<Row>(*this, N._GenreDestinataire, N.IdentDestinataire, N.Ident, false, erreur);
  X.NumeroCible = PersonneDeserialisee<Row>(*this, N._GenreCible, N.IdentCible, N.Ident, true, erreur);
  fs::disposition::Lire(*this, N, X, erreur);
  return erreur;
}

template <class Row, class Stored>
TRef<core::IErreur> TNetMessageEnvoyeCourant<Row, Stored>::SerialiserArticle(const Row& X, Stored& N, TypeNetCommande,
                                                                             Cardinal) {
  TRef<core::IErreur> erreur;
  N = Stored{};
  N.IdentDestinataire =
      PersonneSerialisee(this->FBaseXi, X._GenreDestinataire, X.NumeroDestinataire, this->FXi, erreur);
  N.IdentCible = PersonneSerialisee(this->FBaseXi, X._GenreCible, X.NumeroCible, this->FXi, erreur);
  fs::disposition::Ecrire(*this, X, N, erreur);
  return erreur;
}

template class TNetMessageEnvoyeCourant<TypeLettreEnvoyee, TypeNetLettreEnvoyee>;
template class TNetMessageEnvoyeCourant<TypeSMSEnvoye, TypeNetSMSEnvoye>;

// ---- older layouts ----

namespace {

using CM = ms::TypeCategorieMessage;
constexpr const char16_t* kGenreInexistantLettre = u"Genre destinataire inexistant !";
constexpr const char16_t* kGenreInexistantSMS = u"Genre destinataire inexistant";
constexpr Cardinal kGenreFichierLettreEnvoyee = 3;
Integer Ord(GIM g) { return static_cast<Integer>(g); }

namespace e = envoyes;
// The stored value of field Nom of a raw layout.
template <class Nom, class Stocke>
auto V(const Stocke& N) {
  return fs::ValeurChamp<Nom>(N);
}

// What the conversions of one old row read through.
struct TLecture {
  const objectdb::TNetXi& Net;
  objectdb::TBaseXi* Base;
  const TXiClientServeur_* Xi;
  TRef<core::IErreur>& Erreur;

  // AIdent in the table of that kind, zero an error.
  Cardinal Personne(GIM AGenre, Cardinal AIdent) {
    return fs::IdentEnNumeroDeserialisation(TablePersonneDuGenre(Base, Ord(AGenre)), AIdent, true, Xi, Erreur);
  }
  // A kind without a table here: AMessage, and no person.
  Cardinal GenreInexistant(const char16_t* AMessage) {
    Net.AjouterErreurDeserialisation(Erreur, AMessage);
    return 0;
  }
  // The teachers' or guardians' table, the only ones of the timetabling layouts.
  Cardinal ProfesseurOuResponsable(GIM AGenre, Cardinal AIdent, const char16_t* AMessage) {
    return AGenre == GIM::GIM_Professeur || AGenre == GIM::GIM_Responsable ? Personne(AGenre, AIdent)
                                                                           : GenreInexistant(AMessage);
  }
  // The name, " " and the first name, trimmed, of the person ANumero of
  // that kind, through their name queries ("" for a kind without them),
  // into the working row's field, which keeps its buffer: a load names a
  // person a record into the same working row.
  void NomPrenom(GIM AGenre, Cardinal ANumero, String& ADest) const {
    using M = model::queries::TypeModeNomEtPrenom;
    model::queries::IRequetesVisuIndividuMessage* q = PersonnesDuGenre(Base, Ord(AGenre)).Noms;
    if (!q) return ADest.clear();
    ADest.assign(q->StrNomEtPrenom(ANumero, M::MNP_Nom));
    const String prenom = q->StrNomEtPrenom(ANumero, M::MNP_Prenom);
    ADest.reserve(ADest.size() + 1 + prenom.size());
    ADest += u' ';
    ADest += prenom;
    core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(ADest);
  }
  // The display name of the student's last class at that date.
  String ClasseALaDate(Cardinal AEleve, core::TDateTime ADate) const {
    auto& base = dynamic_cast<model::queries::TBaseXiVlq&>(*Base);
    if (!AEleve || !base.RequetesEleve() || !base.RequetesVisuClasse()) return {};
    const Cardinal c = base.RequetesEleve()->NumeroDerniereClasseDeLEleveNumero(AEleve, ADate, ADate);
    return c ? base.RequetesVisuClasse()->StrNom(c) : String();
  }
};

// The "SansFichier" record of an old letter; none made is reported, naming
// the letter, since the sent letter's file is required.
Cardinal FichierSansFichier(TLecture& L, Cardinal AIdent) {
  const Cardinal n = fs::CreerEnregistrementFichierExterneLecture(L.Base, u"SansFichier", kGenreFichierLettreEnvoyee);
  if (n == 0)
    L.Net.AjouterErreurDeserialisation(
        L.Erreur, core::FormaterMessage(u"Lettre envoyée %d : aucun fichier n'a pu lui être associé",
                                        {static_cast<core::Int64>(AIdent)}));
  return n;
}

// The template of ident AIdent (zero allowed) into ANumero and ALibelle; nil
// when none. Most messages have none: the table, found by class, is looked
// up only for those that have one, and once.
template <class Xi>
auto Modele(TLecture& L, Cardinal AIdent, Cardinal& ANumero, String& ALibelle) {
  Xi* table = AIdent != 0 && L.Base ? L.Base->template GetTable<Xi>() : nullptr;
  ANumero = fs::IdentEnNumeroDeserialisation(table, AIdent, false, L.Xi, L.Erreur);
  const auto* modele = table && ANumero ? table->Lire(ANumero) : nullptr;
  ALibelle = modele ? modele->Libelle : String();
  return modele;
}

// The timetabling letters; the layouts before 15.0.0 number the categories
// (TypeGenreModeleCourrierZKT) the older way.
template <class Stocke>
void LireLettreZKT(TLecture& L, const Stocke& N, TypeLettreEnvoyee& X) {
  X.Ident = V<e::Ident<>>(N);
  const Cardinal n = FichierSansFichier(L, X.Ident);
  const GIM destinataire = fs::GenreIndividuDepuisDestinataireZKT(V<e::GenreDestinataire<>>(N));
  X._GenreDestinataire = Ord(destinataire);
  X.NumeroDestinataire = L.ProfesseurOuResponsable(destinataire, V<e::IdentRessource<>>(N), kGenreInexistantLettre);
  L.NomPrenom(destinataire, X.NumeroDestinataire, X.NomDestinataire);
  core::Byte genreModele = V<e::Categorie<>>(N);
  if constexpr (!std::is_same_v<Stocke, TypeNetLettreEnvoyeeZKTAvant16_0_0>)
    genreModele = fs::GenreModeleZKTDepuisAvant1500(genreModele);
  const CM categorie = fs::CategorieDepuisGenreModeleZKT(genreModele);
  X._Categorie = static_cast<Integer>(categorie);
  X.NumeroFichierExterne = n;
  X.DateEnvoi = V<e::Date<>>(N);
  X.ProduitEnvoyeur = P::Tzq_ZKT;
  Modele<ms::TXiLettreTypeQDR>(L, V<e::IdentLettreType<>>(N), X.NumeroLettreType, X.LibelleLettreType);
  const GIM cible = destinataire != GIM::GIM_Responsable       ? destinataire
                    : categorie == CM::CM_ResponsableSansEleve ? GIM::GIM_Responsable
                                                               : GIM::GIM_Eleve;
  X._GenreCible = Ord(cible);
  // These layouts name no student: a letter to the guardians about one has
  // no target.
  const bool sansCible = destinataire == GIM::GIM_Responsable && cible == GIM::GIM_Eleve;
  X.NomCible = sansCible ? String() : X.NomDestinataire;
  X.NumeroCible = sansCible ? 0 : X.NumeroDestinataire;
  X.NomClasseCible.clear();
}

// This product's letters; the kind and the category in the low byte of a
// Word before 12.0.0, the category read only from 10.0.0 (AAvecCategorie).
template <bool AAvecCategorie, class Stocke>
void LireLettreVLQ(TLecture& L, const Stocke& N, TypeLettreEnvoyee& X) {
  X.Ident = V<e::Ident<>>(N);
  const Cardinal n = FichierSansFichier(L, X.Ident);
  const auto genre = static_cast<core::Byte>(V<e::GenreRessource<>>(N) & 0xFF);
  const auto categorieLue = static_cast<core::Byte>(V<e::CategorieCourrier<>>(N) & 0xFF);
  // TypeGenreRessourceCourrierEnvoye: Eleve 0, Professeur 1, Responsable 2, MaitreDeStage 3, Personnel 4, IPR 5.
  static constexpr GIM kCibles[] = {GIM::GIM_Eleve,         GIM::GIM_Professeur, GIM::GIM_Responsable,
                                    GIM::GIM_MaitreDeStage, GIM::GIM_Personnel,  GIM::GIM_IPR};
  // Any other kind is taken as a teacher, and looked up as one.
  const GIM cible = genre < std::size(kCibles) ? kCibles[genre] : GIM::GIM_Professeur;
  X._GenreCible = Ord(cible);
  X.NumeroCible = L.Personne(cible, V<e::IdentRessource<>>(N));
  X.DateEnvoi = V<e::Date<>>(N);
  X.NumeroFichierExterne = n;
  X.ProduitEnvoyeur = P::Tzq_VELMARE;
  L.NomPrenom(cible, X.NumeroCible, X.NomCible);
  X.NomClasseCible = cible == GIM::GIM_Eleve ? L.ClasseALaDate(X.NumeroCible, X.DateEnvoi) : String();
  if (const auto* modele =
          Modele<ms::TXiLettreTypeQDR>(L, V<e::IdentLettreType<>>(N), X.NumeroLettreType, X.LibelleLettreType)) {
    X._Categorie = modele->_Categorie;
    X._GenreDestinataire = modele->_GenreDestinataire;
  } else {
    // Without its template, a letter goes to the person it is about, but
    // one about a student to the guardians (before 10.0.0) or as its
    // category says.
    CM categorie = genre == 2 ? CM::CM_ResponsableSansEleve : CM::CM_Divers;
    GIM destinataire = cible;
    if constexpr (!AAvecCategorie) {
      if (cible == GIM::GIM_Eleve) destinataire = GIM::GIM_Responsable;
    } else if (genre == 0) {
      // The category of the template kind (TypeGenreModeleCourrierVLQ) it
      // was sent by; the guardians' and the tutors' kinds (12, 13) are
      // miscellaneous for a letter about a student.
      categorie = categorieLue == 12 || categorieLue == 13 ? CM::CM_Divers
                                                           : fs::CorrespondanceModeleVLQ(categorieLue).Categorie;
      destinataire = categorieLue == 10 || categorieLue == 22 ? GIM::GIM_Responsable : GIM::GIM_Eleve;
    } else if (genre == 3) {
      categorie = CM::CM_MaitreDeStageSansEleve;
    }
    X._Categorie = static_cast<Integer>(categorie);
    X._GenreDestinataire = Ord(destinataire);
  }
  X.NumeroDestinataire = genre != 0 ? X.NumeroCible : 0;
  if (genre != 0)
    X.NomDestinataire = X.NomCible;
  else
    fs::Convertir(X.NomDestinataire, V<e::Commentaire<>>(N));
}

// A stored short string into ADest, straight from its stored bytes: the
// working record's string keeps its buffer from one record to the next,
// where a copy to an aligned short string and a new string per field cost
// a load of long texts a heap block each. A length past the capacity
// raises as the short string itself does.
template <int N>
void AffecterChaine(String& ADest, const fs::TChaineCourteStockee<N>& AStockee) {
  core::Word n = 0;
  std::memcpy(&n, AStockee.Octets, sizeof n);
  if (n > N) {
    ADest = AStockee.Valeur().VersChaine();
    return;
  }
  ADest.resize(n);
  std::memcpy(ADest.data(), AStockee.Octets + sizeof n, n * sizeof(char16_t));
}

// An ANSI text of the oldest layouts.
template <class T>
void AffecterChaine(String& ADest, const T& AStockee) {
  ADest = AStockee.VersChaine();
}

// The raw text-message layouts, both products'.
template <class Stocke>
void LireSMS(TLecture& L, const Stocke& N, TypeSMSEnvoye& X) {
  fs::CopierChamps<e::Ident<>, e::DateEnvoi<>, e::CodeStatut<>, e::Cout<>>(N, X);
  AffecterChaine(X.JQSMID, V<e::JQSMID<>>(N));
  if constexpr (fs::kAvecChamp<Stocke, e::GenreRessource<>>) {
    AffecterChaine(X.NomDestinataire, V<e::Destinataire<>>(N));
    AffecterChaine(X.TelDestinataire, V<e::TelDestinataire<>>(N));
    const core::Byte genre = V<e::GenreRessource<>>(N);
    const Cardinal ident = V<e::IdentRessource<>>(N);
    // This product's: the kind (TypeGenreRessourceSMS: Eleve 0, Professeur 1,
    // Responsable 2, Personnel 3, MaitreDeStage 4) of the person the SMS is
    // about, who received it, a student's guardians for a student; another
    // kind is reported, the SMS taken as a teacher's.
    static constexpr GIM kCibles[] = {GIM::GIM_Eleve, GIM::GIM_Professeur, GIM::GIM_Responsable, GIM::GIM_Personnel,
                                      GIM::GIM_MaitreDeStage};
    const bool connu = genre < std::size(kCibles);
    const GIM cible = connu ? kCibles[genre] : GIM::GIM_Professeur;
    const GIM destinataire = cible == GIM::GIM_Eleve ? GIM::GIM_Responsable : cible;
    X._GenreDestinataire = Ord(destinataire);
    X._GenreCible = Ord(cible);
    X.NumeroDestinataire = !connu                    ? L.GenreInexistant(kGenreInexistantSMS)
                           : cible == GIM::GIM_Eleve ? 0
                                                     : L.Personne(destinataire, ident);
    X.NumeroCible = cible == GIM::GIM_Eleve ? L.Personne(GIM::GIM_Eleve, ident) : X.NumeroDestinataire;
    L.NomPrenom(cible, X.NumeroCible, X.NomCible);
    if ((genre == 2 || genre == 3) && X.NumeroDestinataire == 0) X.NomCible = X.NomDestinataire;
    X.NomClasseCible = cible == GIM::GIM_Eleve ? L.ClasseALaDate(X.NumeroCible, X.DateEnvoi) : String();
  } else {
    const core::Byte genre = V<e::GenreDestinataire<>>(N);
    GIM destinataire = fs::GenreIndividuDepuisDestinataireZKT(genre);
    if constexpr (std::is_same_v<Stocke, TypeNetSMSEnvoyeZKTAvant16_0_0>) {
      if (genre > static_cast<core::Byte>(GIM::GIM_RespEntreprise)) throw core::ERangeError("Valeur hors limites");
      destinataire = static_cast<GIM>(genre);
    }
    // The timetabling SMS went to the person it is about.
    X._GenreDestinataire = Ord(destinataire);
    X.NumeroDestinataire = L.ProfesseurOuResponsable(destinataire, V<e::IdentDestinataire<>>(N), kGenreInexistantSMS);
    L.NomPrenom(destinataire, X.NumeroDestinataire, X.NomDestinataire);
    X._GenreCible = X._GenreDestinataire;
    X.NumeroCible = X.NumeroDestinataire;
    X.NomCible = X.NomDestinataire;
    X.NomClasseCible.clear();
    AffecterChaine(X.TelDestinataire, V<e::Telephone<>>(N));
  }
  X.ProduitEnvoyeur = fs::kAvecChamp<Stocke, e::GenreRessource<>> ? P::Tzq_VELMARE : P::Tzq_ZKT;
  X.EstExtrait = true;
  Modele<ms::TXiSMSTypeQDR>(L, V<e::IdentSMSType<>>(N), X.NumeroSMSType, X.LibelleSMSType);
  AffecterChaine(X.Texte, V<e::Texte<>>(N));
  AffecterChaine(X.Erreur, V<e::Erreur<>>(N));
}

}  // namespace

// The older layouts: read only, no writer. For each suffix Avant of the
// list, TNetTableAvant reads layout TypeNetTableAvant into rows Ligne by
// Lire(L, N, X), L its reading; Qdr: the shared base's header (AEnteteQdr).
#define QUORVEL_NET_ENVOYES_ANCIENS_(Table, Ligne, Qdr, Lire, ...) \
  BOOST_PP_SEQ_FOR_EACH(QUORVEL_NET_ENVOYE_ANCIEN_, (Table, Ligne, Qdr, Lire), BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define QUORVEL_NET_ENVOYE_ANCIEN_(r, d, Avant)                                                        \
  QUORVEL_NET_ENVOYE_CLASSE_(BOOST_PP_CAT(TNet, BOOST_PP_CAT(BOOST_PP_TUPLE_ELEM(4, 0, d), Avant)),    \
                             BOOST_PP_TUPLE_ELEM(4, 1, d),                                             \
                             BOOST_PP_CAT(TypeNet, BOOST_PP_CAT(BOOST_PP_TUPLE_ELEM(4, 0, d), Avant)), \
                             BOOST_PP_TUPLE_ELEM(4, 2, d), BOOST_PP_TUPLE_ELEM(4, 3, d))
#define QUORVEL_NET_ENVOYE_CLASSE_(Nom, Ligne, Stocke, Qdr, Lire)                                                \
  class Nom : public TNetMessageEnvoye<Ligne, Stocke, Qdr> {                                                     \
    QUORVEL_CLASSE(Nom, fs::TNetXiQdr)                                                                           \
                                                                                                                 \
   public:                                                                                                       \
    using TNetMessageEnvoye<Ligne, Stocke, Qdr>::TNetXiCommunProduitsMonoFichier;                                \
    [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stocke& N, Ligne& X, TypeNetCommande) override { \
      TRef<core::IErreur> erreur;                                                                                \
      TLecture L{*this, FBaseXi, FXi, erreur};                                                                   \
      Lire(L, N, X);                                                                                             \
      return erreur;                                                                                             \
    }                                                                                                            \
  };
QUORVEL_NET_ENVOYES_ANCIENS_(LettreEnvoyee, TypeLettreEnvoyee, false, LireLettreZKT, ZKTAvant14_0_2, ZKTAvant15_0_0,
                             ZKTAvant16_0_0)
QUORVEL_NET_ENVOYES_ANCIENS_(LettreEnvoyee, TypeLettreEnvoyee, true, LireLettreVLQ<false>, VLQAvant10_0_0)
QUORVEL_NET_ENVOYES_ANCIENS_(LettreEnvoyee, TypeLettreEnvoyee, true, LireLettreVLQ<true>, VLQAvant11_0_0)
QUORVEL_NET_ENVOYES_ANCIENS_(LettreEnvoyee, TypeLettreEnvoyee, false, LireLettreVLQ<true>, VLQAvant12_0_0)
QUORVEL_NET_ENVOYES_ANCIENS_(SMSEnvoye, TypeSMSEnvoye, false, LireSMS, ZKTAvant15_0_0, ZKTAvant16_0_0, VLQAvant12_0_0)
QUORVEL_NET_ENVOYES_ANCIENS_(SMSEnvoye, TypeSMSEnvoye, true, LireSMS, VLQAvant11_0_0)
#undef QUORVEL_NET_ENVOYES_ANCIENS_
#undef QUORVEL_NET_ENVOYE_ANCIEN_
#undef QUORVEL_NET_ENVOYE_CLASSE_

// ---- registration ----

using fs::ClasseNetXi;
using fs::RegleLue;
using fs::VersionAvantDe;
using fs::VersionAvantSurDe;

void DeclarerMessagesEnvoyes(fs::TNetBaseQdr& ANetBase) {
  // The older layouts, each read by its class in the bases of its product
  // and versions; the others read the current layout.
  static const std::vector<fs::TRegleFormatQdr> sms = {
      RegleLue<TNetSMSEnvoyeZKTAvant15_0_0>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
      RegleLue<TNetSMSEnvoyeZKTAvant16_0_0>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15, 0, 99, 0>),
      RegleLue<TNetSMSEnvoyeVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
      RegleLue<TNetSMSEnvoyeVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 11, 0, 99, 0>)};
  static const std::vector<fs::TRegleFormatQdr> lettres = {
      RegleLue<TNetLettreEnvoyeeZKTAvant14_0_2>(P::Tzq_ZKT, &VersionAvantDe<14, 0, 2>),
      RegleLue<TNetLettreEnvoyeeZKTAvant15_0_0>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
      RegleLue<TNetLettreEnvoyeeZKTAvant16_0_0>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15, 0, 99, 0>),
      RegleLue<TNetLettreEnvoyeeVLQAvant10_0_0>(P::Tzq_VELMARE, &VersionAvantDe<10, 0, 0>),
      RegleLue<TNetLettreEnvoyeeVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
      RegleLue<TNetLettreEnvoyeeVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>)};
  const auto ajouter = [&](const std::vector<fs::TRegleFormatQdr>& ARegles, fs::TypeClasseNetXi ACourante,
                           std::type_index AXi, const char16_t* ANom, const char16_t* ASuffixe) {
    ANetBase.AjouterNetXi(fs::ClasseSelonRegles(ANetBase.GetProduitLu(), ANetBase.GetVersion(), ARegles, ACourante),
                          AXi, ANom, ASuffixe, core::TypeVersion(0, 0, 0, 0));
  };
  ajouter(sms, ClasseNetXi<TNetSMSEnvoyeQDR>(), typeid(ms::TXiSMSEnvoyeQDR), u"SMSENVOYE", u".SMS");
  ajouter(lettres, ClasseNetXi<TNetLettreEnvoyeeQdr>(), typeid(ms::TXiLettreEnvoyeeQDR), u"LETTREENVOYEE", u".ENV");
}

}  // namespace formats::product
