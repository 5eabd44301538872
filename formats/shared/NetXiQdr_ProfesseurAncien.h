#pragma once
// The older layouts of the teachers (read only). An old row carries what
// current bases keep apart:
//
// - Timetabling bases before 15.0.99.0: the constraints and the contact
//   (e-mail, SMS consent) are made locally with CreerCS, the three logins
//   (product, regional workspace, teacher edition) through the login
//   service with the initial login and password of their kind, the
//   inspector from its old name; every teacher takes the built-in profile 1.
// - This product's bases before 12.0.0: a row flagged as historical becomes
//   a past-year teacher (made through its service) and is dropped from the
//   teachers; every old ident is recorded with the ident it now names under
//   "SeparationProfesseurHistoriqueVLQ". The teacher-edition login is made
//   from the old password (the 16-byte form deciphered and upper-cased),
//   the constraints locally; the old teacher-information rows, when the
//   in-memory base holds their table, give the other logins and settings.
//
// Logins and passwords go only through the login routines and service and
// never into a message. Each reader first makes the built-in rows its rows
// point to: the rights profiles (timetabling) or the statuses (this product).
#include <array>
#include <optional>

#include "core/Type_MotDePasseCrypte.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_Historique.h"
#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"
#include "formats/shared/NetXiQdr_Professeur.h"

namespace model::queries {
class TRequetesAuthentifiant;
}

namespace formats::shared {

// ---- the old teacher information of this product's bases before 12 ----

// Its stored layout is given nowhere, so no table of the stored base reads
// it: the in-memory table is found only when something has added it.
struct TypeInfosProfesseurVlqAvantMarvix {
  Cardinal Ident = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCoordonnees = 0;
  String NUMEN;
  String ParametresInternet;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParents = false;
  bool ConsultationCDTAutorisee = false;
  String CodeProfesseur;
  core::TDateTime DateDerniereTentativeAuthentification = 0;
  model::shared::TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
};
QUORVEL_DECRIRE_RECORD(TypeInfosProfesseurVlqAvantMarvix, Ident, NumeroAuthentifiant, NumeroAuthentifiantENT,
                       NumeroAuthentifiantCAS, NumeroCoordonnees, NUMEN, ParametresInternet,
                       DestinataireInfosGenerales, DestinataireInfosParents, ConsultationCDTAutorisee, CodeProfesseur,
                       DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec)
class TXiInfosProfesseurVlqAvantMarvix : public objectdb::TXiConvention<TypeInfosProfesseurVlqAvantMarvix> {};

// ---- the records ----

#pragma pack(push, 1)
// The timetabling product's ANSI layouts share their first 656 bytes
// (aligned, the fillers explicit).
#define QUORVEL_PROFESSEUR_ZKT_ANSI_                 \
  Cardinal Ident = 0;                                \
  TypeChaineAnsiAncienne<31> Nom;                    \
  TypeChaineAnsiAncienne<17> Prenom;                 \
  TypeChaineAnsiAncienne<6> AbreviationNom;          \
  TypeChaineAnsiAncienne<41> Infos;                  \
  TypeChaineAnsiAncienne<61> EMail;                  \
  Cardinal NombreDOccurences = 0;                    \
  Cardinal IdentCivilite = 0;                        \
  Cardinal IdentDiscipline = 0;                      \
  TypeChaineAnsiAncienne<11> NumeroIndividu;         \
  core::Byte TravailEnDemiJournee = 0;               \
  core::TypeDuree QuotiteAnnuelle;                   \
  core::TypeDuree QuotiteService;                    \
  Cardinal MaxHeuresParJour = 0;                     \
  Cardinal MaxHeuresMatin = 0;                       \
  Cardinal MaxHeuresApresMidi = 0;                   \
  core::Byte Bourrage1[4] = {};                      \
  core::TypeDuree MaxHeuresServices;                 \
  Cardinal MaxMatinsTravailles = 0;                  \
  Cardinal MaxApresMidisTravailles = 0;              \
  Cardinal JoursLibresGarantis = 0;                  \
  Cardinal DemiJoursLibresGarantis = 0;              \
  Cardinal IdentStatut = 0;                          \
  core::Byte RemplacantPotentiel = 0;                \
  core::Byte Bourrage2[3] = {};                      \
  Cardinal NombreHeuresP1 = 0;                       \
  core::Byte Bourrage3[4] = {};                      \
  core::TDateTime DateNaissance = 0;                 \
  TypeChaineAnsiAncienne<31> LieuNaissance;          \
  TypeChaineAnsiAncienne<61> Diplome;                \
  Cardinal IdentEtablissementVS = 0;                 \
  core::TypeDuree DureeComplementaireService;        \
  TypeChaineAnsiAncienne<256> Commentaire;           \
  TypeChaineAnsiAncienne<16> NumeroInsee;            \
  core::TDateTime DateEntreeEchelon = 0;             \
  double NoteInspection = 0;
// What follows the inspector's name, or the mark when there is none.
#define QUORVEL_PROFESSEUR_ZKT_ANSI_FIN_             \
  Cardinal IdentMatierePref = 0;                     \
  core::Byte AccepteSMS = 0;                         \
  core::Byte Bourrage4[3] = {};                      \
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;       \
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;       \
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;      \
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;

struct TypeNetProfesseurZKTAvant1305 {
  static constexpr Integer kTailleBrute = 680;
  QUORVEL_PROFESSEUR_ZKT_ANSI_
  QUORVEL_PROFESSEUR_ZKT_ANSI_FIN_
};
struct TypeNetProfesseurZKTAvant1401 {
  static constexpr Integer kTailleBrute = 744;
  QUORVEL_PROFESSEUR_ZKT_ANSI_
  TypeChaineAnsiAncienne<64> NomInspecteur;
  QUORVEL_PROFESSEUR_ZKT_ANSI_FIN_
};
struct TypeNetProfesseurZKTAvant1500 {
  static constexpr Integer kTailleBrute = 752;
  QUORVEL_PROFESSEUR_ZKT_ANSI_
  TypeChaineAnsiAncienne<64> NomInspecteur;
  QUORVEL_PROFESSEUR_ZKT_ANSI_FIN_
  core::Byte JoursConcernesDemiPension = 0;
  core::Byte Bourrage5[7] = {};
};
#undef QUORVEL_PROFESSEUR_ZKT_ANSI_
#undef QUORVEL_PROFESSEUR_ZKT_ANSI_FIN_

// Packed, texts in UTF-16 short strings.
struct TypeNetProfesseurZKTAvant1600 {
  static constexpr Integer kTailleBrute = 1324;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<30> Nom;
  core::_TYPE_CHAINE_COURTE<16> Prenom;
  core::_TYPE_CHAINE_COURTE<5> AbreviationNom;
  core::_TYPE_CHAINE_COURTE<40> Infos;
  core::_TYPE_CHAINE_COURTE<60> EMail;
  Cardinal NombreDOccurences = 0;
  Cardinal IdentCivilite = 0;
  Cardinal IdentDiscipline = 0;
  core::_TYPE_CHAINE_COURTE<10> NumeroIndividu;
  core::Byte TravailEnDemiJournee = 0;
  core::TypeDuree QuotiteAnnuelle;
  core::TypeDuree QuotiteService;
  core::TypeDuree QuotiteServiceRendu;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  core::TypeDuree MaxHeuresServices;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursLibresGarantis = 0;
  Cardinal DemiJoursLibresGarantis = 0;
  Cardinal IdentStatut = 0;
  core::Byte RemplacantPotentiel = 0;
  Cardinal NombreHeuresP1 = 0;
  core::TDateTime DateNaissance = 0;
  core::_TYPE_CHAINE_COURTE<30> LieuNaissance;
  core::_TYPE_CHAINE_COURTE<60> Diplome;
  Cardinal IdentEtablissementVS = 0;
  core::TypeDuree DureeComplementaireService;
  core::_TYPE_CHAINE_COURTE<255> Commentaire;
  core::_TYPE_CHAINE_COURTE<13> NumeroInsee;
  core::TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  core::_TYPE_CHAINE_COURTE<60> NomInspecteur;
  Cardinal IdentMatierePref = 0;
  core::Byte AccepteSMS = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;
  core::Byte JoursConcernesDemiPension = 0;
};

// This product's before 12.0.0, packed; the password as its enciphered block.
struct TypeNetProfesseurVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 150;
  Cardinal Ident = 0;
  Cardinal IdentAutorisation = 0;
  core::_TYPE_CHAINE_COURTE<30> Nom;
  core::_TYPE_CHAINE_COURTE<16> Prenom;
  Cardinal IdentCivilite = 0;
  Cardinal NumeroGeneration = 0;
  core::TypeMotDePasseCrypte MotDePasse;
  core::Byte MasquerMDP = 0;
  core::Byte Historique = 0;
  Cardinal IdentInfosProfesseur = 0;
  Cardinal IdentDiscipline = 0;
};

// Before 11.0.0, aligned, ANSI; the password in its old 16-byte form.
struct TypeNetProfesseurVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 92;
  Cardinal Ident = 0;
  Cardinal IdentAutorisation = 0;
  TypeChaineAnsiAncienne<31> Nom;
  TypeChaineAnsiAncienne<17> Prenom;
  Cardinal IdentCivilite = 0;
  Cardinal NumeroGeneration = 0;
  core::TypeMotDePasseCrypteAV11_0_0 MotDePasse{};
  core::Byte MasquerMDP = 0;
  core::Byte Historique = 0;
  core::Byte Bourrage[2] = {};
  Cardinal IdentInfosProfesseur = 0;
  Cardinal IdentDiscipline = 0;
};

// The teacher edition's before 11.0.0: no discipline, a longer first name.
struct TypeNetProfesseurBrisquetVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 92;
  Cardinal Ident = 0;
  Cardinal IdentAutorisation = 0;
  core::Byte EstExtrait = 0;  // not carried
  TypeChaineAnsiAncienne<31> Nom;
  TypeChaineAnsiAncienne<20> Prenom;
  Cardinal IdentCivilite = 0;
  Cardinal NumeroGeneration = 0;
  core::TypeMotDePasseCrypteAV11_0_0 MotDePasse{};
  core::Byte MasquerMDP = 0;
  core::Byte Historique = 0;
  core::Byte Bourrage[2] = {};
  Cardinal IdentInfosProfesseur = 0;
};
#pragma pack(pop)
// Described for the bases that store them field by field.
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurZKTAvant1305, Ident, Nom, Prenom, AbreviationNom, Infos, EMail,
                       NombreDOccurences, IdentCivilite, IdentDiscipline, NumeroIndividu, TravailEnDemiJournee,
                       QuotiteAnnuelle, QuotiteService, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
                       Bourrage1, MaxHeuresServices, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursLibresGarantis, DemiJoursLibresGarantis, IdentStatut, RemplacantPotentiel, Bourrage2,
                       NombreHeuresP1, Bourrage3, DateNaissance, LieuNaissance, Diplome, IdentEtablissementVS,
                       DureeComplementaireService, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
                       IdentMatierePref, AccepteSMS, Bourrage4, JoursEcourtesAuPlusTotGarantis,
                       NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                       NombreHeuresEcourteesAuPlusTard)
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurZKTAvant1401, Ident, Nom, Prenom, AbreviationNom, Infos, EMail,
                       NombreDOccurences, IdentCivilite, IdentDiscipline, NumeroIndividu, TravailEnDemiJournee,
                       QuotiteAnnuelle, QuotiteService, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
                       Bourrage1, MaxHeuresServices, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursLibresGarantis, DemiJoursLibresGarantis, IdentStatut, RemplacantPotentiel, Bourrage2,
                       NombreHeuresP1, Bourrage3, DateNaissance, LieuNaissance, Diplome, IdentEtablissementVS,
                       DureeComplementaireService, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
                       NomInspecteur, IdentMatierePref, AccepteSMS, Bourrage4, JoursEcourtesAuPlusTotGarantis,
                       NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                       NombreHeuresEcourteesAuPlusTard)
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurZKTAvant1500, Ident, Nom, Prenom, AbreviationNom, Infos, EMail,
                       NombreDOccurences, IdentCivilite, IdentDiscipline, NumeroIndividu, TravailEnDemiJournee,
                       QuotiteAnnuelle, QuotiteService, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
                       Bourrage1, MaxHeuresServices, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursLibresGarantis, DemiJoursLibresGarantis, IdentStatut, RemplacantPotentiel, Bourrage2,
                       NombreHeuresP1, Bourrage3, DateNaissance, LieuNaissance, Diplome, IdentEtablissementVS,
                       DureeComplementaireService, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
                       NomInspecteur, IdentMatierePref, AccepteSMS, Bourrage4, JoursEcourtesAuPlusTotGarantis,
                       NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                       NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension, Bourrage5)
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurZKTAvant1600, Ident, Nom, Prenom, AbreviationNom, Infos, EMail,
                       NombreDOccurences, IdentCivilite, IdentDiscipline, NumeroIndividu, TravailEnDemiJournee,
                       QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxHeuresServices, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursLibresGarantis, DemiJoursLibresGarantis, IdentStatut, RemplacantPotentiel,
                       NombreHeuresP1, DateNaissance, LieuNaissance, Diplome, IdentEtablissementVS,
                       DureeComplementaireService, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
                       NomInspecteur, IdentMatierePref, AccepteSMS, JoursEcourtesAuPlusTotGarantis,
                       NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                       NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurVLQAvant12_0_0, Ident, IdentAutorisation, Nom, Prenom, IdentCivilite,
                       NumeroGeneration, MotDePasse, MasquerMDP, Historique, IdentInfosProfesseur, IdentDiscipline)
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurVLQAvant11_0_0, Ident, IdentAutorisation, Nom, Prenom, IdentCivilite,
                       NumeroGeneration, MotDePasse, MasquerMDP, Historique, Bourrage, IdentInfosProfesseur,
                       IdentDiscipline)
QUORVEL_DECRIRE_RECORD(TypeNetProfesseurBrisquetVLQAvant11_0_0, Ident, IdentAutorisation, EstExtrait, Nom, Prenom,
                       IdentCivilite, NumeroGeneration, MotDePasse, MasquerMDP, Historique, Bourrage,
                       IdentInfosProfesseur)

// ---- the readers ----

// What the old readers share: the built-in rows made before the first row,
// the converters and tables found once per read, the rows they make.
template <class Stored>
class TNetProfesseurAncien : public TNetXiQdrType<TypeProfesseur, Stored> {
 public:
  using TNetXiQdrType<TypeProfesseur, Stored>::TNetXiQdrType;
  // The inherited step, then the built-in rows of the profiles' (timetabling)
  // or the statuses' (this product) stored table, created where missing.
  void FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) override;

 protected:
  // A login row of kind AGenre; its number, 0 when the service is missing
  // or fails (nothing of the login or password is reported).
  Cardinal CreerAuthentifiant(model::shared::TypeGenreAuthentifiant AGenre, const core::TypeLoginCrypte& ALogin,
                              const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP);
  // The same through the service the caller found, for the rows it makes
  // together.
  Cardinal CreerAuthentifiant(const TRef<model::contracts::IServiceAuthentifiant>& AService,
                              model::shared::TypeGenreAuthentifiant AGenre, const core::TypeLoginCrypte& ALogin,
                              const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP);
  // The initial login of a teacher of these names for a kind; empty when
  // the base has no queries or they fail.
  core::TypeLoginCrypte LoginInitial(const String& ANom, const String& APrenom,
                                     model::shared::TypeGenreAuthentifiant AGenre);
  // An old civility, kept only when it is not the empty one (else the
  // row's own).
  Cardinal Civilite(Cardinal AIdent, Cardinal AInitiale, TRef<core::IErreur>& AErreur);

  // The tables the old rows name or fill, found once per read (the
  // in-memory base's tables do not change while it lives).
  struct TTables {
    model::shared::TXiCivilite* Civilites = nullptr;
    model::shared::TXiDiscipline* Disciplines = nullptr;
    model::shared::TXiStatut* Statuts = nullptr;
    model::shared::TXiEtablissement* Etablissements = nullptr;
    model::shared::TXiMatiere* Matieres = nullptr;
    model::shared::TXiAutorisationProfesseur* Profils = nullptr;
    model::shared::TXiContraintesProfesseur* Contraintes = nullptr;
    model::shared::TXiCoordonnees* Coordonnees = nullptr;
    model::shared::TXiAuthentifiant* Authentifiants = nullptr;
    model::queries::TRequetesAuthentifiant* Requetes = nullptr;  // the login queries
  };
  const TTables& Tables();

  TConvertisseurRessourceHistorique* FHistorique = nullptr;         // the dictionary's
  TConvertisseurInspecteurPedagogique* FInspecteurs = nullptr;      // the dictionary's
  // The old establishments' translator of the dictionary it was found in,
  // looked up by name once per read rather than once per row.
  core::ITranslateurCardinal* FEtablissementsVS = nullptr;
  core::TDictionnaireConvertisseurs* FDictionnaireEtablissementsVS = nullptr;

 private:
  TTables FTables;
  bool FTablesTrouvees = false;
  // A login row as the table initialises it, but for its date, made once.
  std::optional<model::shared::TypeAuthentifiant> FAuthentifiantInitial;
};

// The timetabling product's four layouts (steps 1 to 8).
template <class Stored>
class TNetProfesseurZKTAncien : public TNetProfesseurAncien<Stored> {
 public:
  using TNetProfesseurAncien<Stored>::TNetProfesseurAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, TypeProfesseur& X,
                                                        TypeNetCommande ACommande) override;
};

// This product's three layouts (steps 1 to 9).
template <class Stored>
class TNetProfesseurVLQAncien : public TNetProfesseurAncien<Stored> {
 public:
  using TNetProfesseurAncien<Stored>::TNetProfesseurAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, TypeProfesseur& X,
                                                        TypeNetCommande ACommande) override;

 private:
  // Step 9a: the logins and settings of the old information row.
  void LireInfosProfesseur(Cardinal AIdentInfos, TypeProfesseur& X, TRef<core::IErreur>& AErreur);
};

extern template class TNetProfesseurAncien<TypeNetProfesseurZKTAvant1305>;
extern template class TNetProfesseurAncien<TypeNetProfesseurZKTAvant1401>;
extern template class TNetProfesseurAncien<TypeNetProfesseurZKTAvant1500>;
extern template class TNetProfesseurAncien<TypeNetProfesseurZKTAvant1600>;
extern template class TNetProfesseurAncien<TypeNetProfesseurVLQAvant12_0_0>;
extern template class TNetProfesseurAncien<TypeNetProfesseurVLQAvant11_0_0>;
extern template class TNetProfesseurAncien<TypeNetProfesseurBrisquetVLQAvant11_0_0>;
extern template class TNetProfesseurZKTAncien<TypeNetProfesseurZKTAvant1305>;
extern template class TNetProfesseurZKTAncien<TypeNetProfesseurZKTAvant1401>;
extern template class TNetProfesseurZKTAncien<TypeNetProfesseurZKTAvant1500>;
extern template class TNetProfesseurZKTAncien<TypeNetProfesseurZKTAvant1600>;
extern template class TNetProfesseurVLQAncien<TypeNetProfesseurVLQAvant12_0_0>;
extern template class TNetProfesseurVLQAncien<TypeNetProfesseurVLQAvant11_0_0>;
extern template class TNetProfesseurVLQAncien<TypeNetProfesseurBrisquetVLQAvant11_0_0>;

#define QUORVEL_PROFESSEUR_ANCIEN_(Classe, Lecteur, Stored) \
  class Classe : public Lecteur<Stored> {                   \
    QUORVEL_CLASSE(Classe, TNetXiQdr)                       \
                                                            \
   public:                                                  \
    using Lecteur<Stored>::Lecteur;                         \
  };
QUORVEL_PROFESSEUR_ANCIEN_(TNetProfesseurZKTAvant1305, TNetProfesseurZKTAncien, TypeNetProfesseurZKTAvant1305)
QUORVEL_PROFESSEUR_ANCIEN_(TNetProfesseurZKTAvant1401, TNetProfesseurZKTAncien, TypeNetProfesseurZKTAvant1401)
QUORVEL_PROFESSEUR_ANCIEN_(TNetProfesseurZKTAvant1500, TNetProfesseurZKTAncien, TypeNetProfesseurZKTAvant1500)
QUORVEL_PROFESSEUR_ANCIEN_(TNetProfesseurZKTAvant1600, TNetProfesseurZKTAncien, TypeNetProfesseurZKTAvant1600)
QUORVEL_PROFESSEUR_ANCIEN_(TNetProfesseurVLQAvant12_0_0, TNetProfesseurVLQAncien, TypeNetProfesseurVLQAvant12_0_0)
QUORVEL_PROFESSEUR_ANCIEN_(TNetProfesseurVLQAvant11_0_0, TNetProfesseurVLQAncien, TypeNetProfesseurVLQAvant11_0_0)
QUORVEL_PROFESSEUR_ANCIEN_(TNetProfesseurBrisquetVLQAvant11_0_0, TNetProfesseurVLQAncien,
                           TypeNetProfesseurBrisquetVLQAvant11_0_0)
#undef QUORVEL_PROFESSEUR_ANCIEN_

// The name under which timetabling bases before 16.0.0.0 translate an old
// establishment ident (they have no establishments table: every ident
// translates to 0).
inline constexpr const char16_t* kTranslateurEtablissementVSAvantMarvix = u"SuppressionEtablissementVSAvantMarvix";

// The converter "SeparationProfesseurHistoriqueVLQ" registered by the
// teachers' table, nullptr when none.
TConvertisseurRessourceHistorique* ConvertisseurProfesseurHistorique(objectdb::TNetXi* ANetXi);

// Registers the converters the old teacher rows need for a base of
// AProduit at AVersion: the past-year split (this product before 12.0.0)
// and the empty establishment translator (timetabling before 16.0.0.0).
void EnregistrerConvertisseursProfesseurAncien(objectdb::TNetXi* ANetXi, TypeProduitQuorvel AProduit,
                                               const core::TypeVersion& AVersion);

}  // namespace formats::shared
