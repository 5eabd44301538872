#pragma once
// The stored teacher table "PROFESSEUR" (suffix ".PRO", born with the first
// base version).
//
// - The layout is chosen from the writing product and the base version
//   (ClasseNetProfesseur); a base is always written in the current layout
//   TNetProfesseur. The older layouts of timetabling bases and of this
//   product's bases before 12 are read only (NetXiQdr_ProfesseurAncien.h).
// - TypeNetProfesseur is the current record, 1817 bytes packed; it travels
//   field by field or as one raw block with the same bytes. References are
//   stored as the referenced rows' idents; the preferred subject falls back
//   on the subjects' empty row. Enciphered logins and passwords are not in
//   this record: they live in the login rows it points to.
// - The empty teacher (TGestionnaireArticlesInitiauxProfesseur) is the row
//   with empty name and first name; when the base has none and the loading
//   may create rows, it is created through the teacher service with the
//   teacher-edition password of the users base's super-user.
#include <array>
#include <functional>
#include <optional>

#include "core/Type_MotDePasseCrypte.h"
#include "formats/shared/NetXiQdr.h"
#include "model/shared/TableQdr_Professeur.h"

namespace formats::shared {

class TNetBaseQdr;

using model::shared::TypeProfesseur;
using model::shared::TXiProfesseur;

// Offered by a base of the single-teacher edition.
struct INetBaseBrisquet : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{5C0B7E34-2A61-4C8E-9D4B-0F1E6A3B7C52}");
};

#pragma pack(push, 1)
struct TypeNetProfesseur {
  static constexpr Integer kTailleBrute = 1817;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<30> Nom;
  core::_TYPE_CHAINE_COURTE<16> Prenom;
  core::_TYPE_CHAINE_COURTE<5> AbreviationNom;
  core::_TYPE_CHAINE_COURTE<40> Infos;
  Cardinal NombreDOccurences = 0;
  Cardinal IdentCivilite = 0;
  Cardinal IdentDiscipline = 0;
  core::_TYPE_CHAINE_COURTE<10> NumeroIndividu;
  core::TypeDuree QuotiteAnnuelle;
  core::TypeDuree QuotiteService;
  core::TypeDuree QuotiteServiceRendu;
  core::TypeDuree MaxHeuresServices;
  Cardinal IdentStatut = 0;
  bool RemplacantPotentiel = false;
  Cardinal NombreHeuresP1 = 0;
  core::TDateTime DateNaissance = 0;
  core::_TYPE_CHAINE_COURTE<30> LieuNaissance;
  core::_TYPE_CHAINE_COURTE<60> Diplome;
  Cardinal IdentEtablissementVS = 0;
  core::_TYPE_CHAINE_COURTE<255> Commentaire;
  core::_TYPE_CHAINE_COURTE<13> NumeroInsee;
  core::TDateTime DateEntreeEchelon = 0;
  double NoteInspection = 0;
  Cardinal IdentInspecteur = 0;
  Cardinal IdentMatierePref = 0;
  Cardinal IdentAutorisation = 0;
  Cardinal IdentContraintes = 0;
  Cardinal IdentCoordonnees = 0;
  Cardinal IdentAuthentifiant = 0;
  Cardinal IdentAuthentifiantENT = 0;
  Cardinal IdentAuthentifiantBrisquet = 0;
  Cardinal IdentAuthentifiantCAS = 0;
  core::_TYPE_CHAINE_COURTE<30> NomJeuneFille;
  Cardinal IdentGrade = 0;
  Cardinal EchelonGrade = 0;
  Cardinal IdentModaliteAffectation = 0;
  Cardinal IdentModaliteService = 0;
  Cardinal IdentFonctionProf = 0;
  Cardinal IdentNatureSupport = 0;
  Cardinal IdentDisciplineRecrut = 0;
  model::shared::TypeSupport Support = model::shared::TypeSupport::Principal;
  core::TDateTime DateGrade = 0;
  core::TDateTime DateAffectation = 0;
  core::TDateTime DateInspection = 0;
  Cardinal NumeroGeneration = 0;
  core::_TYPE_CHAINE_COURTE<16> NUMEN;
  core::_TYPE_CHAINE_COURTE<255> ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  core::_TYPE_CHAINE_COURTE<30> CodeProfesseur;
  core::TDateTime DateDerniereTentativeAuthentification = 0;
  model::shared::TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
#pragma pack(pop)
// Described by hand: more fields than the record macro takes.
const core::TDescriptionType& QuorvelDescriptionDe(TypeNetProfesseur*);

class TNetProfesseur : public TNetXiQdrType<TypeProfesseur, TypeNetProfesseur> {
  QUORVEL_CLASSE(TNetProfesseur, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetProfesseur& ANetArticle, TypeProfesseur& AXiArticle,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeProfesseur& AXiArticle, TypeNetProfesseur& ANetArticle,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;

  // The referenced tables, in the order of the references' list.
  enum class TTable { Civilite, Discipline, Statut, Etablissement, Inspecteur, Matiere, Autorisation, Contraintes,
                      Coordonnees, Authentifiant, Grade, ModaliteAffectation, ModaliteService, FonctionProf,
                      NatureSupport, Nombre };

 private:
  // Looked up once: the in-memory base's tables do not change while it lives.
  TXiClientServeur_* Table(TTable ATable);
  std::array<TXiClientServeur_*, static_cast<size_t>(TTable::Nombre)> FTables{};
  bool FTablesTrouvees = false;
};

// The stored-format class of the teachers for a base of AVersion written by
// AProduit; ABrisquet: the base is of the single-teacher edition.
TypeClasseNetXi ClasseNetProfesseur(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion, bool ABrisquet);

// The users base lies above the stored formats: the server link installs the
// source of the super-user's enciphered password at start-up and removes it
// at its end.
using TSourceMotDePasseSuperviseur = std::function<std::optional<core::TypeMotDePasseCrypte>()>;
void SetSourceMotDePasseSuperviseur(TSourceMotDePasseSuperviseur ASource);
void ReinitialiserSourceMotDePasseSuperviseur();
// The teacher-edition password the empty teacher gets, in hexadecimal: the
// super-user's enciphered password. Without a source, or when it gives
// nothing or the empty password, one drawn from the cryptographic generator
// and known to no one: the teacher edition stays closed. A secret: never
// journalled.
String MotDePasseBrisquetDuProfesseurVide();

class TGestionnaireArticlesInitiauxProfesseur : public objectdb::TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxProfesseur(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  // Sets the empty teacher's number (0 when none was found nor made); the
  // service's failures are swallowed.
  void GererArticleVide(bool AChercherSeulement) override;

 private:
  Cardinal CreerProfesseurVide(TXiProfesseur& ATable);
  TBaseXi* FBaseXi;  // the base owns the table that owns this manager
};

struct TInstanciateurProfesseur {
  // Registers the table in the layout the base asks for, with its manager;
  // nil when the in-memory base has no teachers.
  static objectdb::TNetXi* Instancier(TNetBaseQdr& ANetBase);
};

}  // namespace formats::shared
