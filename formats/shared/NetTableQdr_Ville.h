#pragma once
// Geography: DEPARTEMENT and PAYS, packed layouts of an ident and short
// strings, and VILLE, a town with its name, department reference and
// municipality code, field by field. A department's code is normalised on
// reading. The older layouts of both products keep numbers and codes as
// short texts: an old department's number becomes a code, an old town's
// department code a reference, the missing departments being made through
// the departments service. TConvertisseurVilleDepartement turns the free
// town and department texts of other tables' old rows into rows.
#include <unordered_map>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Departement, Pays, Ville)

namespace geographie {
QUORVEL_CHAMPS_NET(Ident, Code, Numero, Libelle, Nom, Nationalite, IdentDepartement, NumeroDepartement,
                   CodeCommuneInsee)
// The department's code, normalised on reading (trimmed, upper case, a
// number padded to three).
struct TCodeNormalise {
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr&, const core::TypeChaineCourte3& AValeur, Ligne& X, TRef<core::IErreur>&) {
    X.Code = AValeur;
    model::shared::NormaliserCodeDepartement(X.Code);
  }
  template <class C, class Ligne>
  static void Ecrire(const TNetXiQdr&, const Ligne& X, core::TypeChaineCourte3& AValeur, TRef<core::IErreur>&) {
    AValeur = X.Code;
  }
};
// The code of an old department number: "0" in front, then normalised ("5"
// gives "005", "" gives "000").
core::TypeChaineCourte3 CodeDepartementDeNumero(const TNetXiQdr&, const String& ANumero, TRef<core::IErreur>&);
}  // namespace geographie

// ---- layouts, each old one after the next ----

struct TypeNetDepartement : TDispositionNet<74, geographie::Ident<Cardinal>,
                                            geographie::Code<core::TypeChaineCourte3, geographie::TCodeNormalise>,
                                            geographie::Libelle<core::TypeChaineCourte30>> {};
// This product's: a number in place of the code.
struct TypeNetDepartementVLQAvantMarvix
    : TAvant<TypeNetDepartement, 72,
             TRemplace<geographie::Code<>,
                       geographie::Numero<core::TypeChaineCourte2,
                                          TLecturePar<geographie::Code<>, &geographie::CodeDepartementDeNumero>>>> {};
struct TypeNetDepartementVLQAvant11_0_0
    : TAvant<TypeNetDepartementVLQAvantMarvix, 40, TRetype<geographie::Numero<TypeChaineAnsiAncienne<3>>>,
             TRetype<geographie::Libelle<TypeChaineAnsiAncienne<33>>>> {};

struct TypeNetPays
    : TDispositionNet<136, geographie::Ident<Cardinal>, geographie::Code<core::TypeChaineCourte3>,
                      geographie::Nom<core::TypeChaineCourte30>, geographie::Nationalite<core::TypeChaineCourte30>> {};
// The timetabling product's before 14.0.99.0 and this product's before 11
// (which fills nothing for a row that comes with a deletion command).
struct TypeNetPaysZKTAvant1500 : TAvant<TypeNetPays, 72, TRetype<geographie::Code<TypeChaineAnsiAncienne<4>>>,
                                        TRetype<geographie::Nom<TypeChaineAnsiAncienne<31>>>,
                                        TRetype<geographie::Nationalite<TypeChaineAnsiAncienne<33>>>> {};
struct TypeNetPaysVLQAvant11_0_0 : TypeNetPaysZKTAvant1500 {};

QUORVEL_NET_QDR_CLASSES(Departement, VLQAvantMarvix, VLQAvant11_0_0)
QUORVEL_NET_QDR_CLASSES(Pays, ZKTAvant1500)
QUORVEL_NET_QDR_DISPOSITION_LECTURE_SANS_SUPPRESSION(TNetPaysVLQAvant11_0_0, TypePays, TypeNetPaysVLQAvant11_0_0)

// ---- the towns ----

// Holds strings: no raw form. The department is optional: 0 stays 0, an
// unknown ident gives 0 and the conversion error (none is found where the
// table has no in-memory base); the row is kept.
struct TypeNetVille
    : TDispositionNetParChamps<
          16, geographie::Ident<Cardinal>, geographie::Libelle<String>,
          geographie::IdentDepartement<Cardinal, TReference<geographie::NumeroDepartement<>, TXiDepartement, false>>,
          geographie::CodeCommuneInsee<String>> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetVille, TypeVille, TypeNetVille)

// The departments that old towns' codes named during one read of the towns:
// a stored code (as its bytes) found again gives its number at once, once
// checked that the row still holds the code (else the full resolution runs).
class TDepartementsDesVillesAnciennes {
 public:
  // The code is a TypeChaineCourte3, or a TypeChaineAnsiAncienne<4>
  // decoded only when not found yet.
  template <class Code>
  Cardinal Numero(TBaseXi* ABaseXi, const Code& ACode, TRef<core::IErreur>& AErreur);
  void Vider() { FParCode.clear(); }

 private:
  struct TTrouve {
    core::TypeChaineCourte3 Code;  // the row's code when it was found
    Cardinal Numero;
  };
  std::unordered_map<uint64_t, TTrouve> FParCode;
};

// The departments of one read of a table of old towns.
class TAvecDepartementsDesVillesAnciennes {
 public:
  TDepartementsDesVillesAnciennes& Departements() const { return FDepartements; }

 private:
  mutable TDepartementsDesVillesAnciennes FDepartements;  // a cache of the read, not of the table's state
};

namespace geographie {
QUORVEL_CHAMPS_NET(CodeDepartement)
// Department code to reference, the department made when missing (a failed
// creation keeps the town without department and reports the failure);
// once the other fields are read.
struct TDepartementAncien {
  static constexpr bool kEnDernier = true;
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    X.NumeroDepartement = dynamic_cast<const TAvecDepartementsDesVillesAnciennes&>(ANet).Departements().Numero(
        ANet.BaseXi(), AValeur, AErreur);
  }
};
struct TSansDepartement {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T&, Ligne& X, TRef<core::IErreur>&) {
    X.NumeroDepartement = 0;
  }
};
}  // namespace geographie

// ---- older town layouts, each one after the next; read, never written ----

struct TypeNetVilleZKTAvantMarvix
    : TAvantBrut<TypeNetVille, 86, TRetype<geographie::Libelle<core::TypeChaineCourte30, TCopie>>,
                 TRemplace<geographie::IdentDepartement<>,
                           geographie::CodeDepartement<core::TypeChaineCourte3, geographie::TDepartementAncien>>,
                 TRetype<geographie::CodeCommuneInsee<core::TypeChaineCourte5, TCopie>>> {};
struct TypeNetVilleZKTAvant1500 : TAvant<TypeNetVilleZKTAvantMarvix, 48, TRetype<geographie::Libelle<TTexteAnsi<31>>>,
                                         TRetype<geographie::CodeDepartement<TTexteAnsi<4>>>,
                                         TRetype<geographie::CodeCommuneInsee<TTexteAnsi<9>>>> {};
// The name only: no department, no municipality code.
struct TypeNetVilleZKTAvant1400
    : TAvant<TypeNetVilleZKTAvant1500, 36, TAutreRegle<geographie::CodeDepartement<>, geographie::TSansDepartement>,
             TRetire<geographie::CodeDepartement<>, geographie::CodeCommuneInsee<>>,
             TRetype<geographie::Libelle<TTexteAnsi<32>>>> {};

template <class Stocke>
class TNetVilleAncienne : public TNetXiQdrDisposition<TypeVille, Stocke, false>,
                          public TAvecDepartementsDesVillesAnciennes {
  using TBase = TNetXiQdrDisposition<TypeVille, Stocke, false>;

 public:
  using TBase::TBase;
  void FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) override {
    Departements().Vider();
    TBase::FaireAvantLectureDonnee(AErreur);
  }
};
QUORVEL_NET_QDR_CLASSE(TNetVilleZKTAvantMarvix, TNetVilleAncienne<TypeNetVilleZKTAvantMarvix>)
QUORVEL_NET_QDR_CLASSE(TNetVilleZKTAvant1500, TNetVilleAncienne<TypeNetVilleZKTAvant1500>)
QUORVEL_NET_QDR_CLASSES_ANCIENNES(Ville, ZKTAvant1400)

// The department of an old town's code, found or made through the
// departments service: 0 for an empty code, no service, or a failed
// creation (whose message is added to AErreur).
Cardinal NumeroDepartementAncien(TBaseXi* ABaseXi, const core::TypeChaineCourte3& ACode, TRef<core::IErreur>& AErreur);

// A place text: the town name before the first "(", the department code
// between it and the first ")" (empty without one), both trimmed. Whether
// the town name is not empty.
bool DecouperLieu(const String& ALieu, String& AVille, String& ACodeDepartement);

// Turns the town and department texts of old rows into rows of the shared
// base, found or made through its services; 0 where there is none. It keeps
// the in-memory base only and never fails: a service exception is
// swallowed. Tables that need it register it in a converted base's
// dictionary under kNom (EnregistrerConvertisseurVilleDepartement).
class TConvertisseurVilleDepartement : public core::TObject {
 public:
  static constexpr const char16_t* kNom = u"VilleDepartementAvantMarvix";
  explicit TConvertisseurVilleDepartement(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  void ConvertirDepuisLibelles(const String& ACodeDepartement, const String& ALibelleVille, Cardinal& ANumeroDepartement,
                               Cardinal& ANumeroVille);
  void ConvertirDepuisLieu(const String& ALieu, Cardinal& ANumeroDepartement, Cardinal& ANumeroVille);

 private:
  TBaseXi* FBaseXi;  // not owned
};

// Registers the converter in the dictionary of ANetXi's base, once, while
// that base is converted (nothing otherwise); the converter registered
// there (nullptr when none).
void EnregistrerConvertisseurVilleDepartement(objectdb::TNetXi* ANetXi);
TConvertisseurVilleDepartement* ConvertisseurVilleDepartement(objectdb::TNetXi* ANetXi);

// Each table registered by its older layouts' rules, first that holds wins.
QUORVEL_INSTANCIATEURS(Departement, Pays, Ville)

}  // namespace formats::shared
