#pragma once
// RESPONSABLE: guardians. The current layout holds the names as strings and
// travels field by field; the references are idents (the two main login
// records required). A row read under command C (a base's reading) is
// marked extracted.
//
// The older layouts (read only) keep the address, telephones and password
// in the guardian's row: reading one makes the contact row and the two
// login rows through the data services, and records the guardian's consent
// to teachers' e-mail for the later reading of the student-guardian
// relations (TConvertisseurRespAccepteEMailProf). Logins and passwords are
// carried as their enciphered blocks and never put in a message.
#include <unordered_map>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_Coordonnees.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Responsable.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Responsable)

// ---- the current layout, then each older one after the next (read only) ----

// What an old row reads into: the guardian's row, and what goes to its
// contact and login rows.
struct TResponsableLu : TypeResponsable {
  model::shared::TypeCoordonnees Coordonnees;
  String Ville;  // this product's town name
  core::TypeMotDePasseCrypte MotDePasse{};
  core::TypeLoginCrypte Login{};
  core::TypeLoginCrypte LoginENT{};
  bool MasquerMDP = false;
  bool EmailAutorise = false;
  bool EmailProfAutorise = false;
};

namespace responsable {
QUORVEL_CHAMPS_NET(Ident, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentVille, IdentPays,
                   EMail, SeulResponsable, DestinataireBulletin, MotDePasse, Telephone, TelephonePortable,
                   AutreTelephone, IdentCivilite, IdentSituation, IdentProfession, AvecSMS, NbEnfantsACharge,
                   NbEnfantsACharge2ndDeg, EstDelegue, AdressePrivee, IdPrv, NumeroSituation, NumeroProfession)
QUORVEL_CHAMPS_NET(Ville, Email, EmailModifie, TelephoneFixe, PortableModifie, TelephoneBureau, SMSAutorise,
                   EmailAutorise, EmailProfAutorise, MasquerMDP, Login, LoginENT, LoginCAS, IdentSconet,
                   NbEnfantsSecondDegre, NbEnfantsEtablissement, Indicatif, Numero, NumeroCivilite, NumeroVille,
                   NumeroPays)
// An old signed child count: a negative one reads 0 (as a count it would be
// about four billion children).
Cardinal NombreEnfants(const TNetXiQdr&, Integer AStocke, TRef<core::IErreur>&);
// An old civility reference: kept only for a civility that is not the empty
// one.
Cardinal CiviliteNonVide(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur);
// An old password block (before 16 or before 15), upper-cased.
template <class Bloc>
core::TypeMotDePasseCrypte MotDePasseAncien(const TNetXiQdr&, const Bloc& ABloc, TRef<core::IErreur>&) {
  return core::AncienMotDePasseVersMotDePasseCrypte(ABloc, false);
}

QUORVEL_TYPES_PARTAGES(TXiCivilite, TXiPays, TXiProfession, TXiSituation, TXiVille)
template <int N>
using TCourte = core::_TYPE_CHAINE_COURTE<N>;
template <class Nom, class Table>
using TReferenceOuNulle = TReference<Nom, Table, false>;
template <class Regle = TCopie>
using TContact = TDansMembre<&TResponsableLu::Coordonnees, Regle>;
QUORVEL_CHAMPS_NET(DestinataireInfosGenerales, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                   IdentCoordonnees, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS,
                   NumeroCoordonnees, EstExtrait)
template <class Nom>
using TAuthentifiant = TReference<Nom, model::shared::TXiAuthentifiant, true>;

// The current layout (58 bytes declared): the names as strings, the
// references as idents, the two main logins required.
struct TypeNetResponsable
    : TDispositionNetParChamps<
          58, Ident<Cardinal>, Nom<String>, Prenoms<String>,
          IdentSituation<Cardinal, TReferenceOuNulle<NumeroSituation<>, TXiSituation>>,
          IdentCivilite<Cardinal, TReferenceOuNulle<NumeroCivilite<>, TXiCivilite>>,
          IdentProfession<Cardinal, TReferenceOuNulle<NumeroProfession<>, TXiProfession>>, IdentSconet<Cardinal>,
          EstDelegue<TBooleenStocke>, DestinataireInfosGenerales<TBooleenStocke>, NbEnfantsACharge<Cardinal>,
          NbEnfantsSecondDegre<Cardinal>, NbEnfantsEtablissement<Cardinal>,
          IdentAuthentifiant<Cardinal, TAuthentifiant<NumeroAuthentifiant<>>>,
          IdentAuthentifiantENT<Cardinal, TAuthentifiant<NumeroAuthentifiantENT<>>>,
          IdentAuthentifiantCAS<Cardinal, TReferenceOuNulle<NumeroAuthentifiantCAS<>, model::shared::TXiAuthentifiant>>,
          IdentCoordonnees<Cardinal, TReferenceOuNulle<NumeroCoordonnees<>, model::shared::TXiCoordonnees>>> {};
// The timetabling product's before 17: a stored extraction flag, not read.
struct TypeNetResponsableZKTAvant1700
    : TAvant<TypeNetResponsable, 62, TAjouteApres<IdentCivilite<>, EstExtrait<Cardinal>>> {};

// The timetabling product's before 16.0.0.0, packed: the contact fields go
// to the contact row, the old password to the main login; the two flags are
// not carried.
struct TypeNetResponsableZKTAvant1600
    : TAvantBrut<
          TypeNetResponsableZKTAvant1700, 667, TRetype<Nom<TCourte<20>, TCopie>>, TRetype<Prenoms<TCourte<25>, TCopie>>,
          TRemplace<IdentSituation<>, Adresse1<TCourte<32>, TContact<>>>,
          TAjoutesApres<
              Adresse1<>, Adresse2<TCourte<32>, TContact<>>, Adresse3<TCourte<32>, TContact<>>,
              Adresse4<TCourte<32>, TContact<>>, CodePostal<TCourte<5>, TContact<>>,
              IdentVille<Cardinal, TContact<TReferenceOuNulle<NumeroVille<>, TXiVille>>>,
              IdentPays<Cardinal, TContact<TReferenceOuNulle<NumeroPays<>, TXiPays>>>, EMail<TCourte<50>, TContact<>>,
              SeulResponsable<TBooleenStocke>, DestinataireBulletin<TBooleenStocke>,
              MotDePasse<core::TypeMotDePasseCrypteAvant1600,
                         TLecturePar<MotDePasse<>, &MotDePasseAncien<core::TypeMotDePasseCrypteAvant1600>>>,
              Telephone<TCourte<20>, TContact<TCopieVers<TelephoneFixe<>>>>,
              TelephonePortable<TCourte<20>, TContact<TDansMembre<&model::shared::TypeCoordonnees::TelephonePortable,
                                                                  TCopieVers<Numero<>>>>>,
              AutreTelephone<TCourte<20>, TContact<>>>,
          TRemplace<EstExtrait<>, IdentSituation<Cardinal, TReferenceOuNulle<NumeroSituation<>, TXiSituation>>>,
          TRemplace<DestinataireInfosGenerales<>, AdressePrivee<TBooleenStocke, TContact<>>>,
          TRemplace<NbEnfantsACharge<>, IdPrv<Cardinal, TCopieVers<IdentSconet<>>>>,
          TRemplace<IdentSconet<>, AvecSMS<TBooleenStocke, TContact<TCopieVers<SMSAutorise<>>>>>,
          TAjoutesApres<AvecSMS<>, NbEnfantsACharge<Integer, TLecturePar<NbEnfantsACharge<>, &NombreEnfants>>,
                        NbEnfantsACharge2ndDeg<Integer, TLecturePar<NbEnfantsSecondDegre<>, &NombreEnfants>>>,
          TRetireNonLu<NbEnfantsSecondDegre<>, NbEnfantsEtablissement<>, IdentAuthentifiant<>, IdentAuthentifiantENT<>,
                       IdentAuthentifiantCAS<>, IdentCoordonnees<>>> {};
// ANSI texts, a shorter password block, unpacked; the civility kept only
// when it is not the empty one.
struct TypeNetResponsableZKTAvant1500
    : TAvant<TypeNetResponsableZKTAvant1600, 364, TRetype<Nom<TTexteAnsi<21>>>, TRetype<Prenoms<TTexteAnsi<26>>>,
             TRetype<Adresse1<TTexteAnsi<33>>>, TRetype<Adresse2<TTexteAnsi<33>>>, TRetype<Adresse3<TTexteAnsi<33>>>,
             TRetype<Adresse4<TTexteAnsi<33>>>, TRetype<CodePostal<TTexteAnsi<9>, TContact<>>>,
             TRetype<EMail<TTexteAnsi<51>>>,
             TRetype<MotDePasse<core::TypeMotDePasseCrypteAV15_0_0,
                                TLecturePar<MotDePasse<>, &MotDePasseAncien<core::TypeMotDePasseCrypteAV15_0_0>>>>,
             TRetype<Telephone<TTexteAnsi<21>>>, TRetype<TelephonePortable<TTexteAnsi<21>>>,
             TRetype<AutreTelephone<TTexteAnsi<21>>>,
             TAutreRegle<IdentCivilite<>, TLecturePar<NumeroCivilite<>, &CiviliteNonVide>>, TAligne> {};
// No national identifier: the row keeps its own.
struct TypeNetResponsableZKTAvant1402
    : TAvant<TypeNetResponsableZKTAvant1500, 360, TAutreRegle<IdPrv<>, TIgnore>, TRetire<IdPrv<>>> {};
// No figures (the row keeps its own), no private address; situation and
// profession numbers that name no current table, not read.
struct TypeNetResponsableZKTAvant1400
    : TAvant<TypeNetResponsableZKTAvant1402, 348, TRemplace<IdentSituation<>, NumeroSituation<Cardinal>>,
             TRemplace<IdentProfession<>, NumeroProfession<Cardinal>>, TAutreRegle<NbEnfantsACharge<>, TIgnore>,
             TAutreRegle<NbEnfantsACharge2ndDeg<>, TIgnore>, TAutreRegle<EstDelegue<>, TIgnore>,
             TRetire<NbEnfantsACharge<>, NbEnfantsACharge2ndDeg<>, EstDelegue<>, AdressePrivee<>,
                     disposition::Bourrage2<>>> {};

// This product's before 12, packed: logins and password as enciphered
// blocks, the town as its name; the two change flags and the CAS login are
// not carried; the row keeps its login and contact references.
// The mobile telephone record: the contact row's, its texts of 20 units.
struct TypeNetTelephonePortableAvant12
    : TAvantBrut<TypeNetTelephonePortable, 84, TRetype<coordonnees::Indicatif<TCourte<20>>>,
                 TRetype<coordonnees::Numero<TCourte<20>>>> {};
struct TypeNetResponsableVlqAvant12
    : TAvantBrut<TypeNetResponsable, 1021, TRetype<Nom<TCourte<25>, TCopie>>, TRetype<Prenoms<TCourte<25>, TCopie>>,
                 TAjoutesApres<Prenoms<>, Adresse1<TCourte<32>, TContact<>>, Adresse2<TCourte<32>, TContact<>>,
                               Adresse3<TCourte<32>, TContact<>>, Adresse4<TCourte<32>, TContact<>>,
                               CodePostal<TCourte<10>, TContact<>>, Ville<TCourte<32>, TCopie>,
                               IdentPays<Cardinal, TContact<TReferenceOuNulle<NumeroPays<>, TXiPays>>>,
                               Email<TCourte<60>, TContact<TCopieVers<EMail<>>>>, EmailModifie<TBooleenStocke>>,
                 TAutreRegle<IdentCivilite<>, TLecturePar<NumeroCivilite<>, &CiviliteNonVide>>,
                 TAjoutesApres<IdentCivilite<>, MotDePasse<core::TypeMotDePasseCrypte, TCopie>,
                               TelephoneFixe<TChaineCourteStockee<20>, TContact<>>, PortableModifie<TBooleenStocke>,
                               TelephonePortable<TypeNetTelephonePortableAvant12, TContact<TImbrique>>,
                               TelephoneBureau<TCourte<20>, TContact<TCopieVers<AutreTelephone<>>>>,
                               SMSAutorise<TBooleenStocke, TContact<>>, EmailAutorise<TBooleenStocke, TCopie>,
                               EmailProfAutorise<TBooleenStocke, TCopie>, MasquerMDP<TBooleenStocke, TCopie>,
                               Login<core::TypeLoginCrypte, TCopie>, LoginENT<core::TypeLoginCrypte, TCopie>,
                               LoginCAS<core::TypeLoginCrypte>>,
                 TAjouteApres<IdentSconet<>, AdressePrivee<TBooleenStocke, TContact<>>>,
                 TRetireNonLu<EstDelegue<>, DestinataireInfosGenerales<>, IdentAuthentifiant<>, IdentAuthentifiantENT<>,
                              IdentAuthentifiantCAS<>, IdentCoordonnees<>>> {};
}  // namespace responsable
using responsable::TypeNetResponsable;
using responsable::TypeNetResponsableZKTAvant1700;

// The layouts holding the names as strings, by their rules; a row read
// under command C is extracted.
template <class Stored, bool Ecrit>
class TNetResponsableParChamps : public TNetXiQdrDisposition<TypeResponsable, Stored, Ecrit> {
 public:
  using TNetXiQdrDisposition<TypeResponsable, Stored, Ecrit>::TNetXiQdrDisposition;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, TypeResponsable& X,
                                                        TypeNetCommande ACommande) override {
    TRef<core::IErreur> erreur = LireDisposition(*this, N, X);
    if (ACommande == TypeNetCommande::C) X.EstExtrait = true;
    return erreur;
  }
};
QUORVEL_NET_QDR_CLASSE(TNetResponsable, TNetResponsableParChamps<TypeNetResponsable, true>)
QUORVEL_NET_QDR_CLASSE(TNetResponsableZKTAvant1700, TNetResponsableParChamps<TypeNetResponsableZKTAvant1700, false>)

// Each guardian's consent to teachers' e-mail as the old readers found it,
// by guardian ident, for the reading of the student-guardian relations that
// follows; kept in a converted base's dictionary under kNom.
class TConvertisseurRespAccepteEMailProf : public core::TObject {
 public:
  static constexpr const char16_t* kNom = u"ResponsableAccepteEMailProf";
  // One entry per guardian: a later one for the same ident replaces it.
  void AjouterTranslation(Cardinal AIdentResponsable, bool AAccepte) { FAccepte[AIdentResponsable] = AAccepte; }
  // False for a guardian never recorded.
  bool Translater(Cardinal AIdentResponsable) const {
    const auto it = FAccepte.find(AIdentResponsable);
    return it != FAccepte.end() && it->second;
  }

 private:
  std::unordered_map<Cardinal, bool> FAccepte;
};

// The old readers: an old row read by its layout's rules, then its contact
// row made when it holds any contact datum but the private-address flag,
// its two login rows made, and its guardian's consent to teachers' e-mail
// recorded. The timetabling product's layouts have no consent; their main
// login comes from the old password, its login computed from the names.
// This product's carry the logins and password as stored; the contact
// row's town is found or made from its name without department. The
// converters of the base being read are found once per read.
template <class Stored>
class TNetResponsableAncien : public TNetXiQdrType<TypeResponsable, Stored> {
  QUORVEL_NET_QDR_LECTEUR_ANCIEN(TypeResponsable, Stored)

 private:
  void CreerLignes(TResponsableLu& L, TRef<core::IErreur>& AErreur);
  // The contact row of L (from the table's row initialisation); its number,
  // 0 when the service is missing or fails.
  Cardinal CreerCoordonnees(const model::shared::TypeCoordonnees& ACoordonnees);
  // A login row of a guardian; its number, 0 when not made. Nothing of the
  // login or the password goes in a message.
  Cardinal CreerAuthentifiant(model::shared::TypeGenreAuthentifiant AGenre, const core::TypeLoginCrypte& ALogin,
                              const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP);

  TConvertisseurRespAccepteEMailProf* FAccepteEMailProf = nullptr;  // the dictionary's
};

// The old readers, each as the name of its class after TNetResponsable and
// of its layout after TypeNetResponsable: their declarations, and their
// explicit instantiations in the source.
#define QUORVEL_RESPONSABLES_ANCIENS(X) \
  X(ZKTAvant1400, ZKTAvant1400)         \
  X(ZKTAvant1402, ZKTAvant1402)         \
  X(ZKTAvant1500, ZKTAvant1500) X(ZKTAvant1600, ZKTAvant1600) X(VLQAvant12_0_0, VlqAvant12)
#define QUORVEL_RESPONSABLE_ANCIEN_(Classe, Stocke)                        \
  using responsable::TypeNetResponsable##Stocke;                           \
  extern template class TNetResponsableAncien<TypeNetResponsable##Stocke>; \
  QUORVEL_NET_QDR_CLASSE(TNetResponsable##Classe, TNetResponsableAncien<TypeNetResponsable##Stocke>)
QUORVEL_RESPONSABLES_ANCIENS(QUORVEL_RESPONSABLE_ANCIEN_)
#undef QUORVEL_RESPONSABLE_ANCIEN_

// The converter registered by the guardians' table, nullptr when none.
TConvertisseurRespAccepteEMailProf* ConvertisseurRespAccepteEMailProf(objectdb::TNetXi* ANetXi);

// The guardians' layout rules, first that holds wins.
const std::vector<TRegleFormatQdr>& ReglesFormatResponsable();
objectdb::TNetXi* InstancierResponsable(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
