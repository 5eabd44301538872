#pragma once
// The stored teacher table "PROFESSEUR" (suffix ".PRO", born with the first
// base version).
//
// - The layout is chosen from the writing product and the base version
//   (ClasseNetProfesseur); a base is always written in the current layout
//   TNetProfesseur. The older layouts of timetabling bases and of this
//   product's bases before 12, stated below as their differences from the
//   next, are read only, with the rows they carried
//   (NetXiQdr_ProfesseurAncien.h).
// - TypeNetProfesseur is the current record, 1817 bytes packed; it travels
//   field by field or as one raw block with the same bytes. References are
//   stored as the referenced rows' idents; the preferred subject falls back
//   on the subjects' empty row. Enciphered logins and passwords are not in
//   this record: they live in the login rows it points to.
// - The empty teacher (TGestionnaireArticlesInitiauxProfesseur) is the row
//   with empty name and first name; when the base has none and the loading
//   may create rows, it is created through the teacher service with the
//   teacher-edition password of the users base's super-user.
#include <functional>
#include <optional>
#include <tuple>
#include <typeinfo>

#include "core/Type_MotDePasseCrypte.h"
#include "formats/shared/NetXiQdr.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Professeur.h"

namespace formats::shared {

class TNetBaseQdr;

QUORVEL_TABLES_DU_MODELE(Professeur)

// Offered by a base of the single-teacher edition.
struct INetBaseBrisquet : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{5C0B7E34-2A61-4C8E-9D4B-0F1E6A3B7C52}");
};

// The base's table Xi, through the reader's when it keeps them.
template <class Xi>
Xi* TableDuProfesseur(const TNetXiQdr& ANet);

// The tables a teacher's references name, found once by a reader: the
// in-memory base's tables do not change while it lives.
class TTablesDuProfesseur {
 public:
  // As a reference rule finds its table (TableDuProfesseur).
  template <class Xi>
  static Xi* De(const TNetXiQdr& ANet) {
    return TableDuProfesseur<Xi>(ANet);
  }
  template <class Xi>
  Xi* Table(TBaseXi* ABaseXi) const {
    if (!FTrouvees) Trouver(ABaseXi);
    return std::get<Xi*>(FTables);
  }

 private:
  void Trouver(TBaseXi* ABaseXi) const;
  mutable std::tuple<model::shared::TXiCivilite*, model::shared::TXiDiscipline*, model::shared::TXiStatut*,
                     model::shared::TXiEtablissement*, model::shared::TXiInspecteurPedagogique*,
                     model::shared::TXiMatiere*, model::shared::TXiAutorisationProfesseur*,
                     model::shared::TXiContraintesProfesseur*, model::shared::TXiCoordonnees*,
                     model::shared::TXiAuthentifiant*, model::shared::TXiGrade*, model::shared::TXiModaliteAffectation*,
                     model::shared::TXiModaliteService*, model::shared::TXiFonctionProf*,
                     model::shared::TXiNatureSupport*>
      FTables{};
  mutable bool FTrouvees = false;
};

namespace prof {
namespace ms = model::shared;
QUORVEL_CHAMPS_NET(Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, IdentCivilite, IdentDiscipline,
                   NumeroIndividu, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices, IdentStatut,
                   RemplacantPotentiel, NombreHeuresP1, DateNaissance, LieuNaissance, Diplome, IdentEtablissementVS,
                   Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection, IdentInspecteur, IdentMatierePref,
                   IdentAutorisation, IdentContraintes, IdentCoordonnees)
QUORVEL_CHAMPS_NET(IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantBrisquet, IdentAuthentifiantCAS,
                   NomJeuneFille, IdentGrade, EchelonGrade, IdentModaliteAffectation, IdentModaliteService,
                   IdentFonctionProf, IdentNatureSupport, IdentDisciplineRecrut, Support, DateGrade, DateAffectation,
                   DateInspection, NumeroGeneration, NUMEN, ParametresInternet, ConsultationCDTAutorisee,
                   CodeProfesseur, DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
                   DestinataireInfosGenerales, DestinataireInfosParent)
// The row's members that are named otherwise.
QUORVEL_CHAMPS_NET(NombreDoccurences, NumeroCivilite, NumeroDiscipline, NumeroStatut, NumeroEtablissementVS,
                   NumeroInspecteur, NumeroMatierePref, NumeroAutorisation, NumeroContraintes, NumeroCoordonnees,
                   NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantBrisquet, NumeroAuthentifiantCAS,
                   NumeroGrade, NumeroModaliteAffectation, NumeroModaliteService, NumeroFonctionProf,
                   NumeroNatureSupport, NumeroDisciplineRecrut)
// What the older layouts held and current bases keep in other rows.
QUORVEL_CHAMPS_NET(EMail, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
                   MaxMatinsTravailles, MaxApresMidisTravailles, JoursLibresGarantis, DemiJoursLibresGarantis,
                   DureeComplementaireService, NomInspecteur, AccepteSMS, JoursEcourtesAuPlusTotGarantis,
                   NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard,
                   JoursConcernesDemiPension, IdentInfosProfesseur, MotDePasse, MasquerMDP, Historique, EstExtrait)
QUORVEL_CHAMPS_NET(Bourrage1, Bourrage2, Bourrage3, Bourrage4, Bourrage5)

// An ident of a row of Table, whose article number the row's member NomLigne
// keeps, the table found as the reader keeps it; 0 is an error where Requise.
template <class NomLigne, class Table, bool Requise>
using TReference = TReferenceSelon<NomLigne, Table, Requise, Requise, TTablesDuProfesseur>;
// The preferred subject, required when written; none or a lost one reads as
// the subjects' empty row, silently. Read after the other references.
Cardinal MatierePrefLue(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur);
struct TMatierePref : TReference<NumeroMatierePref<>, ms::TXiMatiere, true> {
  static constexpr bool kEnDernier = true;
  template <class C>
  static void Lire(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>& AErreur) {
    X.NumeroMatierePref = MatierePrefLue(ANet, AIdent, AErreur);
  }
};

// ---- what the older layouts read otherwise ----

// Each read through TLuPar: (ANet, the stored value, the row, AErreur).
// The civility, unless it is the empty one (the row's then stays).
void CiviliteAncienne(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>& AErreur);
// The timetabling product's discipline, required; its old empty discipline
// keeps the row's.
void DisciplineZKT(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>& AErreur);
// The timetabling product's old establishment through the old bases'
// translator (NetXiQdr_ProfesseurAncien.h): none without one.
void EtablissementZKT(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>& AErreur);
// No profile stored: the built-in profile 1.
void Profil1(const TNetXiQdr& ANet, Cardinal, TypeProfesseur& X, TRef<core::IErreur>& AErreur);
// This product's before 12.0.0: the stored profile, profile 1 when it names
// none or a lost one.
void ProfilAvant12(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>& AErreur);

template <class NomLigne, class Table>
using TOptionnelle = TReference<NomLigne, Table, false>;
template <class NomLigne, class Table>
using TRequise = TReference<NomLigne, Table, true>;
template <int N>
using TTexte = core::_TYPE_CHAINE_COURTE<N>;

// What the current layout holds that the older ones do not.
using TApresLesProfils =
    TGroupe<void, IdentContraintes, IdentCoordonnees, IdentAuthentifiant, IdentAuthentifiantENT,
            IdentAuthentifiantBrisquet, IdentAuthentifiantCAS, NomJeuneFille, IdentGrade, EchelonGrade,
            IdentModaliteAffectation, IdentModaliteService, IdentFonctionProf, IdentNatureSupport,
            IdentDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection>;
using TApresLaGeneration = TGroupe<void, NUMEN, ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur,
                                   DateDerniereTentativeAuthentification, TentativeConnexionCompteAvecEchec,
                                   DestinataireInfosGenerales, DestinataireInfosParent>;
}  // namespace prof

// ---- layouts, each old one after the next; the older ones read, never
// written (NetXiQdr_ProfesseurAncien.h) ----

// Packed; a stored flag is read as a byte, since a damaged base may hold any
// value there.
struct TypeNetProfesseur
    : TDispositionNet<
          1817, prof::Ident<Cardinal>, prof::Nom<prof::TTexte<30>>, prof::Prenom<prof::TTexte<16>>,
          prof::AbreviationNom<prof::TTexte<5>>, prof::Infos<prof::TTexte<40>>,
          prof::NombreDOccurences<Cardinal, TCopieVers<prof::NombreDoccurences<>>>,
          prof::IdentCivilite<Cardinal, prof::TOptionnelle<prof::NumeroCivilite<>, prof::ms::TXiCivilite>>,
          prof::IdentDiscipline<Cardinal, prof::TOptionnelle<prof::NumeroDiscipline<>, prof::ms::TXiDiscipline>>,
          prof::NumeroIndividu<prof::TTexte<10>>, prof::QuotiteAnnuelle<core::TypeDuree>,
          prof::QuotiteService<core::TypeDuree>, prof::QuotiteServiceRendu<core::TypeDuree>,
          prof::MaxHeuresServices<core::TypeDuree>,
          prof::IdentStatut<Cardinal, prof::TRequise<prof::NumeroStatut<>, prof::ms::TXiStatut>>,
          prof::RemplacantPotentiel<TBooleenStocke>, prof::NombreHeuresP1<Cardinal>,
          prof::DateNaissance<core::TDateTime>, prof::LieuNaissance<prof::TTexte<30>>, prof::Diplome<prof::TTexte<60>>,
          prof::IdentEtablissementVS<Cardinal,
                                     prof::TOptionnelle<prof::NumeroEtablissementVS<>, prof::ms::TXiEtablissement>>,
          prof::Commentaire<prof::TTexte<255>>, prof::NumeroInsee<prof::TTexte<13>>,
          prof::DateEntreeEchelon<core::TDateTime>, prof::NoteInspection<double>,
          prof::IdentInspecteur<Cardinal,
                                prof::TOptionnelle<prof::NumeroInspecteur<>, prof::ms::TXiInspecteurPedagogique>>,
          prof::IdentMatierePref<Cardinal, prof::TMatierePref>,
          prof::IdentAutorisation<Cardinal,
                                  prof::TRequise<prof::NumeroAutorisation<>, prof::ms::TXiAutorisationProfesseur>>,
          prof::IdentContraintes<Cardinal,
                                 prof::TRequise<prof::NumeroContraintes<>, prof::ms::TXiContraintesProfesseur>>,
          prof::IdentCoordonnees<Cardinal, prof::TOptionnelle<prof::NumeroCoordonnees<>, prof::ms::TXiCoordonnees>>,
          prof::IdentAuthentifiant<Cardinal, prof::TRequise<prof::NumeroAuthentifiant<>, prof::ms::TXiAuthentifiant>>,
          prof::IdentAuthentifiantENT<Cardinal,
                                      prof::TRequise<prof::NumeroAuthentifiantENT<>, prof::ms::TXiAuthentifiant>>,
          prof::IdentAuthentifiantBrisquet<
              Cardinal, prof::TRequise<prof::NumeroAuthentifiantBrisquet<>, prof::ms::TXiAuthentifiant>>,
          prof::IdentAuthentifiantCAS<Cardinal,
                                      prof::TOptionnelle<prof::NumeroAuthentifiantCAS<>, prof::ms::TXiAuthentifiant>>,
          prof::NomJeuneFille<prof::TTexte<30>>,
          prof::IdentGrade<Cardinal, prof::TOptionnelle<prof::NumeroGrade<>, prof::ms::TXiGrade>>,
          prof::EchelonGrade<Cardinal>,
          prof::IdentModaliteAffectation<
              Cardinal, prof::TOptionnelle<prof::NumeroModaliteAffectation<>, prof::ms::TXiModaliteAffectation>>,
          prof::IdentModaliteService<Cardinal,
                                     prof::TOptionnelle<prof::NumeroModaliteService<>, prof::ms::TXiModaliteService>>,
          prof::IdentFonctionProf<Cardinal, prof::TOptionnelle<prof::NumeroFonctionProf<>, prof::ms::TXiFonctionProf>>,
          prof::IdentNatureSupport<Cardinal,
                                   prof::TOptionnelle<prof::NumeroNatureSupport<>, prof::ms::TXiNatureSupport>>,
          prof::IdentDisciplineRecrut<Cardinal,
                                      prof::TOptionnelle<prof::NumeroDisciplineRecrut<>, prof::ms::TXiDiscipline>>,
          prof::Support<model::shared::TypeSupport>, prof::DateGrade<core::TDateTime>,
          prof::DateAffectation<core::TDateTime>, prof::DateInspection<core::TDateTime>,
          prof::NumeroGeneration<Cardinal>, prof::NUMEN<prof::TTexte<16>>, prof::ParametresInternet<prof::TTexte<255>>,
          prof::ConsultationCDTAutorisee<TBooleenStocke>, prof::CodeProfesseur<prof::TTexte<30>>,
          prof::DateDerniereTentativeAuthentification<core::TDateTime>,
          prof::TentativeConnexionCompteAvecEchec<model::shared::TypeTableauTentativeConnexionCompte>,
          prof::DestinataireInfosGenerales<TBooleenStocke>, prof::DestinataireInfosParent<TBooleenStocke>> {};

// The timetabling product's before 16.0.0.0, packed: the contact, the
// constraints and the inspector's name in the row (for the rows the reader
// makes), the built-in profile 1, none of the later references.
struct TypeNetProfesseurZKTAvant1600
    : TAvant<TypeNetProfesseur, 1324, TAjoutesApres<prof::Infos<>, prof::EMail<prof::TTexte<60>>>,
             TAjoutesApres<prof::NumeroIndividu<>, prof::TravailEnDemiJournee<core::Byte>>,
             TAjoutesApres<prof::QuotiteServiceRendu<>,
                           TGroupe<Cardinal, prof::MaxHeuresParJour, prof::MaxHeuresMatin, prof::MaxHeuresApresMidi>>,
             TAjoutesApres<prof::MaxHeuresServices<>,
                           TGroupe<Cardinal, prof::MaxMatinsTravailles, prof::MaxApresMidisTravailles,
                                   prof::JoursLibresGarantis, prof::DemiJoursLibresGarantis>>,
             TRetype<prof::RemplacantPotentiel<core::Byte>>,
             TAjoutesApres<prof::IdentEtablissementVS<>, prof::DureeComplementaireService<core::TypeDuree>>,
             TRemplace<prof::IdentInspecteur<>, prof::NomInspecteur<prof::TTexte<60>>>,
             TAjoutesApres<prof::IdentMatierePref<>, prof::AccepteSMS<core::Byte>,
                           TGroupe<Cardinal, prof::JoursEcourtesAuPlusTotGarantis, prof::NombreHeuresEcourteesAuPlusTot,
                                   prof::JoursEcourtesAuPlusTardGarantis, prof::NombreHeuresEcourteesAuPlusTard>,
                           prof::JoursConcernesDemiPension<core::Byte>>,
             TAutreRegle<prof::IdentCivilite<>, TLuPar<&prof::CiviliteAncienne>>,
             TAutreRegle<prof::IdentDiscipline<>, TLuPar<&prof::DisciplineZKT>>,
             TAutreRegle<prof::IdentEtablissementVS<>, TLuPar<&prof::EtablissementZKT>>,
             TAutreRegle<prof::IdentAutorisation<>, TLuPar<&prof::Profil1>>, TRetire<prof::IdentAutorisation<>>,
             TRetireNonLu<prof::TApresLesProfils, prof::NumeroGeneration<>, prof::TApresLaGeneration>> {};
// Before 15.0: aligned, ANSI texts, no service done.
struct TypeNetProfesseurZKTAvant1500
    : TAvant<TypeNetProfesseurZKTAvant1600, 752, TRetype<prof::Nom<TTexteAnsi<31>>>,
             TRetype<prof::Prenom<TTexteAnsi<17>>>, TRetype<prof::AbreviationNom<TTexteAnsi<6>>>,
             TRetype<prof::Infos<TTexteAnsi<41>>>, TRetype<prof::EMail<TTexteAnsi<61>>>,
             TRetype<prof::NumeroIndividu<TTexteAnsi<11>>>, TRetype<prof::LieuNaissance<TTexteAnsi<31>>>,
             TRetype<prof::Diplome<TTexteAnsi<61>>>, TRetype<prof::Commentaire<TTexteAnsi<256>>>,
             TRetype<prof::NumeroInsee<TTexteAnsi<16>>>, TRetype<prof::NomInspecteur<TTexteAnsi<64>>>,
             TRetireNonLu<prof::QuotiteServiceRendu<>>,
             TAjoutesApres<prof::MaxHeuresApresMidi<>, prof::Bourrage1<core::Byte[4]>>,
             TAjoutesApres<prof::RemplacantPotentiel<>, prof::Bourrage2<core::Byte[3]>>,
             TAjoutesApres<prof::NombreHeuresP1<>, prof::Bourrage3<core::Byte[4]>>,
             TAjoutesApres<prof::AccepteSMS<>, prof::Bourrage4<core::Byte[3]>>,
             TAjoutesApres<prof::JoursConcernesDemiPension<>, prof::Bourrage5<core::Byte[7]>>> {};
// Before 14.0.0.1: no half-board days.
struct TypeNetProfesseurZKTAvant1401
    : TAvant<TypeNetProfesseurZKTAvant1500, 744, TRetireNonLu<prof::JoursConcernesDemiPension<>, prof::Bourrage5<>>> {};
// Before 13.0.5: no inspector.
struct TypeNetProfesseurZKTAvant1305 : TAvant<TypeNetProfesseurZKTAvant1401, 680, TRetireNonLu<prof::NomInspecteur<>>> {
};

// This product's before 12.0.0, packed: the profile first, the password as
// its enciphered block, a past-year flag and the old information row (for
// the rows the reader makes), the discipline last.
struct TypeNetProfesseurVLQAvant12_0_0
    : TAvant<
          TypeNetProfesseur, 150,
          TRetireNonLu<
              TGroupe<void, prof::AbreviationNom, prof::Infos, prof::NombreDOccurences, prof::IdentDiscipline,
                      prof::NumeroIndividu, prof::QuotiteAnnuelle, prof::QuotiteService, prof::QuotiteServiceRendu,
                      prof::MaxHeuresServices, prof::IdentStatut, prof::RemplacantPotentiel, prof::NombreHeuresP1,
                      prof::DateNaissance, prof::LieuNaissance, prof::Diplome, prof::IdentEtablissementVS,
                      prof::Commentaire, prof::NumeroInsee, prof::DateEntreeEchelon, prof::NoteInspection,
                      prof::IdentInspecteur, prof::IdentMatierePref, prof::IdentAutorisation>,
              prof::TApresLesProfils, prof::TApresLaGeneration>,
          TAjoutesApres<prof::Ident<>, prof::IdentAutorisation<Cardinal, TLuPar<&prof::ProfilAvant12>>>,
          TAutreRegle<prof::IdentCivilite<>, TLuPar<&prof::CiviliteAncienne>>,
          TAjoutesApres<
              prof::NumeroGeneration<>, prof::MotDePasse<core::TypeMotDePasseCrypte>,
              TGroupe<core::Byte, prof::MasquerMDP, prof::Historique>, prof::IdentInfosProfesseur<Cardinal>,
              prof::IdentDiscipline<Cardinal, prof::TOptionnelle<prof::NumeroDiscipline<>, prof::ms::TXiDiscipline>>>> {
};
// Before 11.0.0: aligned, ANSI names, the password in its old 16-byte form,
// the profile required.
struct TypeNetProfesseurVLQAvant11_0_0
    : TAvant<TypeNetProfesseurVLQAvant12_0_0, 92,
             TAutreRegle<prof::IdentAutorisation<>,
                         prof::TRequise<prof::NumeroAutorisation<>, prof::ms::TXiAutorisationProfesseur>>,
             TRetype<prof::Nom<TTexteAnsi<31>>>, TRetype<prof::Prenom<TTexteAnsi<17>>>,
             TRetype<prof::MotDePasse<core::TypeMotDePasseCrypteAV11_0_0>>, TAligne> {};
// The teacher edition's before 11.0.0: an extraction flag (not carried), a
// longer first name, no discipline.
struct TypeNetProfesseurBrisquetVLQAvant11_0_0
    : TAvant<TypeNetProfesseurVLQAvant11_0_0, 92,
             TAjoutesApres<prof::IdentAutorisation<>, prof::EstExtrait<core::Byte>>,
             TRetype<prof::Prenom<TTexteAnsi<20>>>, TRetireNonLu<prof::IdentDiscipline<>>> {};

class TNetProfesseur : public TNetXiQdrDisposition<TypeProfesseur, TypeNetProfesseur, true>,
                       public TTablesDuProfesseur {
  QUORVEL_CLASSE(TNetProfesseur, TNetXiQdr)

 public:
  using TNetXiQdrDisposition::TNetXiQdrDisposition;
};

// The tables an old layout's reader keeps (NetXiQdr_ProfesseurAncien.h),
// nullptr for another reader.
const TTablesDuProfesseur* TablesDuProfesseurAncien(const TNetXiQdr& ANet);
template <class Xi>
Xi* TableDuProfesseur(const TNetXiQdr& ANet) {
  if (typeid(ANet) == typeid(TNetProfesseur)) return static_cast<const TNetProfesseur&>(ANet).Table<Xi>(ANet.BaseXi());
  if (const TTablesDuProfesseur* lecture = TablesDuProfesseurAncien(ANet)) return lecture->Table<Xi>(ANet.BaseXi());
  return ANet.BaseXi() ? ANet.BaseXi()->template GetTable<Xi>() : nullptr;
}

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
