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
#include "model/shared/TableQdr_Responsable.h"

namespace formats::shared {

using model::shared::TypeResponsable;
using model::shared::TXiResponsable;

struct TypeNetResponsable {
  static constexpr Integer kTailleDeclaree = 58;
  Cardinal Ident = 0;
  String Nom;
  String Prenoms;
  Cardinal IdentSituation = 0;
  Cardinal IdentCivilite = 0;
  Cardinal IdentProfession = 0;
  Cardinal IdentSconet = 0;
  bool EstDelegue = false;
  bool DestinataireInfosGenerales = false;
  Cardinal NbEnfantsACharge = 0;
  Cardinal NbEnfantsSecondDegre = 0;
  Cardinal NbEnfantsEtablissement = 0;
  Cardinal IdentAuthentifiant = 0;
  Cardinal IdentAuthentifiantENT = 0;
  Cardinal IdentAuthentifiantCAS = 0;
  Cardinal IdentCoordonnees = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetResponsable, Ident, Nom, Prenoms, IdentSituation, IdentCivilite, IdentProfession,
                       IdentSconet, EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre,
                       NbEnfantsEtablissement, IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                       IdentCoordonnees)
#define QUORVEL_M(c) &TypeNetResponsable::c
QUORVEL_TAILLE_DECLAREE(TypeNetResponsable, 58, QUORVEL_M(Ident), QUORVEL_M(Nom), QUORVEL_M(Prenoms),
                        QUORVEL_M(IdentSituation), QUORVEL_M(IdentCivilite), QUORVEL_M(IdentProfession),
                        QUORVEL_M(IdentSconet), QUORVEL_M(EstDelegue), QUORVEL_M(DestinataireInfosGenerales),
                        QUORVEL_M(NbEnfantsACharge), QUORVEL_M(NbEnfantsSecondDegre),
                        QUORVEL_M(NbEnfantsEtablissement), QUORVEL_M(IdentAuthentifiant),
                        QUORVEL_M(IdentAuthentifiantENT), QUORVEL_M(IdentAuthentifiantCAS),
                        QUORVEL_M(IdentCoordonnees));
#undef QUORVEL_M

class TNetResponsable : public TNetXiQdrType<TypeResponsable, TypeNetResponsable> {
  QUORVEL_CLASSE(TNetResponsable, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetResponsable& ANet, TypeResponsable& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeResponsable& AXi, TypeNetResponsable& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

// ---- older layouts (read only) ----

// The timetabling product's ANSI layouts before 14.0.99.0: the fields up to
// the SMS flag are common to the three.
#define QUORVEL_RESPONSABLE_ANSI_(Situation, Profession)                      \
  Cardinal Ident = 0;                                                        \
  TypeChaineAnsiAncienne<21> Nom;                                            \
  TypeChaineAnsiAncienne<26> Prenoms;                                        \
  TypeChaineAnsiAncienne<33> Adresse1;                                       \
  TypeChaineAnsiAncienne<33> Adresse2;                                       \
  TypeChaineAnsiAncienne<33> Adresse3;                                       \
  TypeChaineAnsiAncienne<33> Adresse4;                                       \
  TypeChaineAnsiAncienne<9> CodePostal;                                      \
  Cardinal IdentVille = 0;                                                   \
  Cardinal IdentPays = 0;                                                    \
  TypeChaineAnsiAncienne<51> EMail;                                          \
  bool SeulResponsable = false;      /* not carried */                       \
  bool DestinataireBulletin = false; /* not carried */                       \
  core::TypeMotDePasseCrypteAV15_0_0 MotDePasse{};                           \
  TypeChaineAnsiAncienne<21> Telephone;                                      \
  TypeChaineAnsiAncienne<21> TelephonePortable;                              \
  TypeChaineAnsiAncienne<21> AutreTelephone;                                 \
  Cardinal IdentCivilite = 0;                                                \
  Cardinal Situation = 0;                                                    \
  Cardinal Profession = 0;                                                   \
  bool AvecSMS = false;                                                      \
  core::Byte Bourrage1[3] = {};

#pragma pack(push, 1)
// Its situation and profession numbers name no current table: not read.
struct TypeNetResponsableZKTAvant1400 {
  static constexpr Integer kTailleBrute = 348;
  QUORVEL_RESPONSABLE_ANSI_(NumeroSituation, NumeroProfession)
};
struct TypeNetResponsableZKTAvant1402 {
  static constexpr Integer kTailleBrute = 360;
  QUORVEL_RESPONSABLE_ANSI_(IdentSituation, IdentProfession)
  Integer NbEnfantsACharge = 0;
  Integer NbEnfantsACharge2ndDeg = 0;
  bool EstDelegue = false;
  bool AdressePrivee = false;
  core::Byte Bourrage2[2] = {};
};
struct TypeNetResponsableZKTAvant1500 {
  static constexpr Integer kTailleBrute = 364;
  QUORVEL_RESPONSABLE_ANSI_(IdentSituation, IdentProfession)
  Integer NbEnfantsACharge = 0;
  Integer NbEnfantsACharge2ndDeg = 0;
  bool EstDelegue = false;
  bool AdressePrivee = false;
  core::Byte Bourrage2[2] = {};
  Cardinal IdPrv = 0;
};
#undef QUORVEL_RESPONSABLE_ANSI_

// Packed, UTF-16 short strings.
struct TypeNetResponsableZKTAvant1600 {
  static constexpr Integer kTailleBrute = 667;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<20> Nom;
  core::_TYPE_CHAINE_COURTE<25> Prenoms;
  core::_TYPE_CHAINE_COURTE<32> Adresse1;
  core::_TYPE_CHAINE_COURTE<32> Adresse2;
  core::_TYPE_CHAINE_COURTE<32> Adresse3;
  core::_TYPE_CHAINE_COURTE<32> Adresse4;
  core::_TYPE_CHAINE_COURTE<5> CodePostal;
  Cardinal IdentVille = 0;
  Cardinal IdentPays = 0;
  core::_TYPE_CHAINE_COURTE<50> EMail;
  bool SeulResponsable = false;       // not carried
  bool DestinataireBulletin = false;  // not carried
  core::TypeMotDePasseCrypteAvant1600 MotDePasse;
  core::_TYPE_CHAINE_COURTE<20> Telephone;
  core::_TYPE_CHAINE_COURTE<20> TelephonePortable;
  core::_TYPE_CHAINE_COURTE<20> AutreTelephone;
  Cardinal IdentCivilite = 0;
  Cardinal IdentSituation = 0;
  Cardinal IdentProfession = 0;
  bool AvecSMS = false;
  Integer NbEnfantsACharge = 0;
  Integer NbEnfantsACharge2ndDeg = 0;
  bool EstDelegue = false;
  bool AdressePrivee = false;
  Cardinal IdPrv = 0;
};

struct TypeNetTelephonePortableAvant12 {
  static constexpr Integer kTailleBrute = 84;
  core::_TYPE_CHAINE_COURTE<20> Indicatif;
  core::_TYPE_CHAINE_COURTE<20> Numero;
};
// This product's before 12, packed; logins and password as enciphered blocks.
struct TypeNetResponsableVlqAvant12 {
  static constexpr Integer kTailleBrute = 1021;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<25> Nom;
  core::_TYPE_CHAINE_COURTE<25> Prenoms;
  core::_TYPE_CHAINE_COURTE<32> Adresse1;
  core::_TYPE_CHAINE_COURTE<32> Adresse2;
  core::_TYPE_CHAINE_COURTE<32> Adresse3;
  core::_TYPE_CHAINE_COURTE<32> Adresse4;
  core::_TYPE_CHAINE_COURTE<10> CodePostal;
  core::_TYPE_CHAINE_COURTE<32> Ville;
  Cardinal IdentPays = 0;
  core::_TYPE_CHAINE_COURTE<60> Email;
  bool EmailModifie = false;  // not carried
  Cardinal IdentSituation = 0;
  Cardinal IdentCivilite = 0;
  core::TypeMotDePasseCrypte MotDePasse;
  TChaineCourteStockee<20> TelephoneFixe;  // at an odd offset
  bool PortableModifie = false;  // not carried
  TypeNetTelephonePortableAvant12 TelephonePortable;
  core::_TYPE_CHAINE_COURTE<20> TelephoneBureau;
  bool SMSAutorise = false;
  bool EmailAutorise = false;
  bool EmailProfAutorise = false;
  bool MasquerMDP = false;
  core::TypeLoginCrypte Login;
  core::TypeLoginCrypte LoginENT;
  core::TypeLoginCrypte LoginCAS;  // not carried
  Cardinal IdentProfession = 0;
  Cardinal IdentSconet = 0;
  bool AdressePrivee = false;
  Cardinal NbEnfantsACharge = 0;
  Cardinal NbEnfantsSecondDegre = 0;
  Cardinal NbEnfantsEtablissement = 0;
};
#pragma pack(pop)
QUORVEL_DECRIRE_RECORD(TypeNetResponsableZKTAvant1400, Ident, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4,
                       CodePostal, IdentVille, IdentPays, EMail, SeulResponsable, DestinataireBulletin, MotDePasse,
                       Telephone, TelephonePortable, AutreTelephone, IdentCivilite, NumeroSituation, NumeroProfession, AvecSMS,
                       Bourrage1)
QUORVEL_DECRIRE_RECORD(TypeNetResponsableZKTAvant1402, Ident, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4,
                       CodePostal, IdentVille, IdentPays, EMail, SeulResponsable, DestinataireBulletin, MotDePasse,
                       Telephone, TelephonePortable, AutreTelephone, IdentCivilite, IdentSituation, IdentProfession, AvecSMS,
                       Bourrage1, NbEnfantsACharge, NbEnfantsACharge2ndDeg, EstDelegue, AdressePrivee, Bourrage2)
QUORVEL_DECRIRE_RECORD(TypeNetResponsableZKTAvant1500, Ident, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4,
                       CodePostal, IdentVille, IdentPays, EMail, SeulResponsable, DestinataireBulletin, MotDePasse,
                       Telephone, TelephonePortable, AutreTelephone, IdentCivilite, IdentSituation, IdentProfession, AvecSMS,
                       Bourrage1, NbEnfantsACharge, NbEnfantsACharge2ndDeg, EstDelegue, AdressePrivee, Bourrage2,
                       IdPrv)
QUORVEL_DECRIRE_RECORD(TypeNetResponsableZKTAvant1600, Ident, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4,
                       CodePostal, IdentVille, IdentPays, EMail, SeulResponsable, DestinataireBulletin, MotDePasse,
                       Telephone, TelephonePortable, AutreTelephone, IdentCivilite, IdentSituation, IdentProfession,
                       AvecSMS, NbEnfantsACharge, NbEnfantsACharge2ndDeg, EstDelegue, AdressePrivee, IdPrv)
QUORVEL_DECRIRE_RECORD(TypeNetTelephonePortableAvant12, Indicatif, Numero)
QUORVEL_DECRIRE_RECORD(TypeNetResponsableVlqAvant12, Ident, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4,
                       CodePostal, Ville, IdentPays, Email, EmailModifie, IdentSituation, IdentCivilite, MotDePasse,
                       TelephoneFixe, PortableModifie, TelephonePortable, TelephoneBureau, SMSAutorise, EmailAutorise,
                       EmailProfAutorise, MasquerMDP, Login, LoginENT, LoginCAS, IdentProfession, IdentSconet,
                       AdressePrivee, NbEnfantsACharge, NbEnfantsSecondDegre, NbEnfantsEtablissement)

// The timetabling product's before 17: the current fields and a stored
// extraction flag, not read.
struct TypeNetResponsableZKTAvant1700 {
  static constexpr Integer kTailleDeclaree = 62;
  Cardinal Ident = 0;
  String Nom;
  String Prenoms;
  Cardinal IdentSituation = 0;
  Cardinal IdentCivilite = 0;
  Cardinal EstExtrait = 0;
  Cardinal IdentProfession = 0;
  Cardinal IdentSconet = 0;
  bool EstDelegue = false;
  bool DestinataireInfosGenerales = false;
  Cardinal NbEnfantsACharge = 0;
  Cardinal NbEnfantsSecondDegre = 0;
  Cardinal NbEnfantsEtablissement = 0;
  Cardinal IdentAuthentifiant = 0;
  Cardinal IdentAuthentifiantENT = 0;
  Cardinal IdentAuthentifiantCAS = 0;
  Cardinal IdentCoordonnees = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetResponsableZKTAvant1700, Ident, Nom, Prenoms, IdentSituation, IdentCivilite, EstExtrait,
                       IdentProfession, IdentSconet, EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge,
                       NbEnfantsSecondDegre, NbEnfantsEtablissement, IdentAuthentifiant, IdentAuthentifiantENT,
                       IdentAuthentifiantCAS, IdentCoordonnees)
#define QUORVEL_M(c) &TypeNetResponsableZKTAvant1700::c
QUORVEL_TAILLE_DECLAREE(TypeNetResponsableZKTAvant1700, 62, QUORVEL_M(Ident), QUORVEL_M(Nom), QUORVEL_M(Prenoms),
                        QUORVEL_M(IdentSituation), QUORVEL_M(IdentCivilite), QUORVEL_M(EstExtrait),
                        QUORVEL_M(IdentProfession), QUORVEL_M(IdentSconet), QUORVEL_M(EstDelegue),
                        QUORVEL_M(DestinataireInfosGenerales), QUORVEL_M(NbEnfantsACharge),
                        QUORVEL_M(NbEnfantsSecondDegre), QUORVEL_M(NbEnfantsEtablissement),
                        QUORVEL_M(IdentAuthentifiant), QUORVEL_M(IdentAuthentifiantENT),
                        QUORVEL_M(IdentAuthentifiantCAS), QUORVEL_M(IdentCoordonnees));
#undef QUORVEL_M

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

// What the old readers share: the converters of the base being read, found
// once per read, and the rows they make.
template <class Stored>
class TNetResponsableAncien : public TNetXiQdrType<TypeResponsable, Stored> {
 public:
  using TNetXiQdrType<TypeResponsable, Stored>::TNetXiQdrType;
  void FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) override;

 protected:
  // The contact row made from an old row's fields (from the table's row
  // initialisation); its number, 0 when the service is missing or fails.
  Cardinal CreerCoordonnees(model::shared::TypeCoordonnees& ACoordonnees);
  // A login row of a guardian; its number, 0 when not made. Nothing of the
  // login or the password goes in a message.
  Cardinal CreerAuthentifiant(model::shared::TypeGenreAuthentifiant AGenre, const core::TypeLoginCrypte& ALogin,
                              const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP);
  // Numbers the main and the regional workspace logins of X; a login not
  // made adds its error under "Pb conversion base".
  void CreerAuthentifiants(TypeResponsable& X, const core::TypeLoginCrypte& ALogin,
                           const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquer,
                           const core::TypeLoginCrypte& ALoginENT, bool AMasquerENT, TRef<core::IErreur>& AErreur);
  // An old civility reference: kept only for a civility that is not the
  // empty one.
  Cardinal CiviliteNonVide(Cardinal AIdent, TRef<core::IErreur>& AErreur);
  void EnregistrerAccepteEMailProf(Cardinal AIdent, bool AAccepte) {
    if (FAccepteEMailProf) FAccepteEMailProf->AjouterTranslation(AIdent, AAccepte);
  }

  TConvertisseurRespAccepteEMailProf* FAccepteEMailProf = nullptr;  // the dictionary's
};

// The timetabling product's layouts before 16: names, family figures and
// references copied, the two logins made (the main one from the old
// password, its login computed from the names), the contact row made when
// the old row holds any contact datum but the private-address flag.
template <class Stored>
class TNetResponsableZKTAncien : public TNetResponsableAncien<Stored> {
 public:
  using TNetResponsableAncien<Stored>::TNetResponsableAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stored& N, TypeResponsable& X,
                                                        TypeNetCommande ACommande) override;
};
extern template class TNetResponsableAncien<TypeNetResponsableZKTAvant1400>;
extern template class TNetResponsableAncien<TypeNetResponsableZKTAvant1402>;
extern template class TNetResponsableAncien<TypeNetResponsableZKTAvant1500>;
extern template class TNetResponsableAncien<TypeNetResponsableZKTAvant1600>;
extern template class TNetResponsableAncien<TypeNetResponsableVlqAvant12>;
extern template class TNetResponsableZKTAncien<TypeNetResponsableZKTAvant1400>;
extern template class TNetResponsableZKTAncien<TypeNetResponsableZKTAvant1402>;
extern template class TNetResponsableZKTAncien<TypeNetResponsableZKTAvant1500>;
extern template class TNetResponsableZKTAncien<TypeNetResponsableZKTAvant1600>;

#define QUORVEL_RESPONSABLE_ZKT_(Classe, Stored)      \
  class Classe : public TNetResponsableZKTAncien<Stored> { \
    QUORVEL_CLASSE(Classe, TNetXiQdr)                  \
                                                       \
   public:                                             \
    using TNetResponsableZKTAncien::TNetResponsableZKTAncien; \
  };
QUORVEL_RESPONSABLE_ZKT_(TNetResponsableZKTAvant1400, TypeNetResponsableZKTAvant1400)
QUORVEL_RESPONSABLE_ZKT_(TNetResponsableZKTAvant1402, TypeNetResponsableZKTAvant1402)
QUORVEL_RESPONSABLE_ZKT_(TNetResponsableZKTAvant1500, TypeNetResponsableZKTAvant1500)
QUORVEL_RESPONSABLE_ZKT_(TNetResponsableZKTAvant1600, TypeNetResponsableZKTAvant1600)
#undef QUORVEL_RESPONSABLE_ZKT_

// Read as the current layout; the stored extraction flag is skipped.
QUORVEL_NET_QDR_LECTURE(TNetResponsableZKTAvant1700, TypeResponsable, TypeNetResponsableZKTAvant1700)

// This product's before 12: logins and password carried as stored, the
// contact row's town found or made from its name without department.
class TNetResponsableVLQAvant12_0_0 : public TNetResponsableAncien<TypeNetResponsableVlqAvant12> {
  QUORVEL_CLASSE(TNetResponsableVLQAvant12_0_0, TNetXiQdr)

 public:
  using TNetResponsableAncien::TNetResponsableAncien;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetResponsableVlqAvant12& N, TypeResponsable& X,
                                                        TypeNetCommande ACommande) override;
};

// The converter registered by the guardians' table, nullptr when none.
TConvertisseurRespAccepteEMailProf* ConvertisseurRespAccepteEMailProf(objectdb::TNetXi* ANetXi);

// The guardians' layout rules, first that holds wins.
const std::vector<TRegleFormatQdr>& ReglesFormatResponsable();
objectdb::TNetXi* InstancierResponsable(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
