#pragma once
// A small stored shared base for the family's tests: departments and towns
// in memory, a single-file base whose version and writing product a test
// sets, and test layouts of both kinds: a packed raw layout (departments,
// 74 bytes), an old raw layout with ANSI strings and alignment filler
// (44 bytes), and a layout with strings and a reference (towns).
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "core/FormateurBinaire.h"
#include "formats/shared/NetXiQdr.h"
#include "model/shared/TableQdr_Ville.h"
#include "objectdb/NetBase.h"

namespace formats::shared::essai {

using model::shared::TypeDepartement;
using model::shared::TypeVille;
using model::shared::TXiDepartement;
using model::shared::TXiVille;

#pragma pack(push, 1)
struct TypeNetDepartementEssai {
  static constexpr Integer kTailleBrute = 74;
  Cardinal Ident = 0;
  core::TypeChaineCourte3 Code;
  core::TypeChaineCourte30 Libelle;
};
// Old layout: ANSI texts, then a byte and its alignment filler.
struct TypeNetDepartementEssaiAncien {
  static constexpr Integer kTailleBrute = 44;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<4> Code;
  TypeChaineAnsiAncienne<32> Libelle;
  core::Byte Genre = 0;
  core::Byte Bourrage[3] = {};
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetDepartementEssai);
QUORVEL_CHAMP_BRUT(TypeNetDepartementEssai, Ident, 0);
QUORVEL_CHAMP_BRUT(TypeNetDepartementEssai, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetDepartementEssai, Libelle, 12);
QUORVEL_TAILLE_BRUTE(TypeNetDepartementEssaiAncien);
QUORVEL_CHAMP_BRUT(TypeNetDepartementEssaiAncien, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetDepartementEssaiAncien, Libelle, 8);
QUORVEL_CHAMP_BRUT(TypeNetDepartementEssaiAncien, Genre, 40);
QUORVEL_DECRIRE_RECORD(TypeNetDepartementEssai, Ident, Code, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetDepartementEssaiAncien, Ident, Code, Libelle, Genre, Bourrage)

struct TypeNetVilleEssai {
  Cardinal Ident = 0;
  String Libelle;
  Cardinal IdentDepartement = 0;
  String CodeCommuneInsee;
};
QUORVEL_DECRIRE_RECORD(TypeNetVilleEssai, Ident, Libelle, IdentDepartement, CodeCommuneInsee)

class TNetDepartementEssai : public TNetXiQdrType<TypeDepartement, TypeNetDepartementEssai> {
  QUORVEL_CLASSE(TNetDepartementEssai, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetDepartementEssai& N, TypeDepartement& X,
                                                        TypeNetCommande) override {
    X.Ident = N.Ident;
    X.Code = N.Code;
    X.Libelle = N.Libelle;
    return {};
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeDepartement& X, TypeNetDepartementEssai& N, TypeNetCommande,
                                                      Cardinal) override {
    N.Ident = X.Ident;
    N.Code = X.Code;
    N.Libelle = X.Libelle;
    return {};
  }
};

class TNetDepartementEssaiAncien : public TNetXiQdrType<TypeDepartement, TypeNetDepartementEssaiAncien> {
  QUORVEL_CLASSE(TNetDepartementEssaiAncien, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetDepartementEssaiAncien& N, TypeDepartement& X,
                                                        TypeNetCommande) override {
    X.Ident = N.Ident;
    X.Code = N.Code.VersChaine();
    X.Libelle = N.Libelle.VersChaine();
    return {};
  }
};

class TNetVilleEssai : public TNetXiQdrType<TypeVille, TypeNetVilleEssai> {
  QUORVEL_CLASSE(TNetVilleEssai, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  TXiDepartement* Departements() const { return FBaseXi->GetTable<TXiDepartement>(); }
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetVilleEssai& N, TypeVille& X, TypeNetCommande) override {
    TRef<core::IErreur> erreur;
    X.Ident = N.Ident;
    X.Libelle = N.Libelle;
    X.NumeroDepartement = IdentEnNumeroDeserialisation(Departements(), N.IdentDepartement, false, FXi, erreur);
    X.CodeCommuneInsee = N.CodeCommuneInsee;
    return erreur;
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeVille& X, TypeNetVilleEssai& N, TypeNetCommande,
                                                      Cardinal) override {
    TRef<core::IErreur> erreur;
    N.Ident = X.Ident;
    N.Libelle = X.Libelle;
    N.IdentDepartement = NumeroEnIdentSerialisation(Departements(), X.NumeroDepartement, false, FXi, erreur);
    N.CodeCommuneInsee = X.CodeCommuneInsee;
    return erreur;
  }
};

class TBaseXiEssai : public objectdb::TBaseXi {
 public:
  TBaseXiEssai() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Departements = Ajouter(std::make_unique<TXiDepartement>());
    Villes = Ajouter(std::make_unique<TXiVille>(Departements));
  }
  Cardinal Departement(Cardinal AIdent, const String& ACode, const String& ALibelle) {
    TypeDepartement d;
    d.Ident = AIdent;
    d.Code = ACode;
    d.Libelle = ALibelle;
    if (AIdent > Departements->CompteurIdent()) Departements->SetCompteurIdent(AIdent);
    return Departements->CreerArticle_Untyped(&d);
  }
  TXiDepartement* Departements = nullptr;
  TXiVille* Villes = nullptr;
};

class TListeFormatsEssai : public objectdb::TListeNetFormatterClass {
 protected:
  void InitialiserFormatters() override {
    FNetFormatterEcriture = objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseVelmare>();
    FNetFormattersClassLecture = {FNetFormatterEcriture};
  }
};

// The stored base: DeclarerNetDonnees runs the test's registration.
class TNetBaseEssaiQdr : public objectdb::TNetBaseMonoFichier {
 public:
  using TDeclaration = std::function<void(TNetBaseEssaiQdr&)>;
  explicit TNetBaseEssaiQdr(TBaseXiEssai& ABaseXi)
      : objectdb::TNetBaseMonoFichier(
            +[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
            core::CreerRef<TListeFormatsEssai>()) {
    SetVersionEcriture(core::TypeVersion(12, 0, 0, 17));
    SetBaseXi(&ABaseXi);
  }
  ~TNetBaseEssaiQdr() override { SetBaseXi(nullptr); }

  // Product first: the items are declared when the version is set.
  void Ouvrir(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion, TDeclaration ADeclaration) {
    FDeclaration = std::move(ADeclaration);
    DeclarerVersionLue(AProduit, AVersion);
  }
  template <class C>
  C* Table(const String& ANom) {
    return dynamic_cast<C*>(GetNetDonneeDuNom(ANom));
  }

 protected:
  void DeclarerNetDonnees() override {
    if (FDeclaration) FDeclaration(*this);
  }

 private:
  TDeclaration FDeclaration;
};

// Registers the test tables DEPARTEMENT and VILLE, the first through
// AClasseDepartement (nil: not registered).
inline void DeclarerDepartementsEtVilles(TNetBaseEssaiQdr& ABase, TypeClasseNetXi AClasseDepartement,
                                         const core::TypeVersion& ACreation = core::TypeVersion()) {
  EnregistrerNetXi(ABase, AClasseDepartement, typeid(TXiDepartement), u"DEPARTEMENT", ABase.GetSuffixe(), ACreation);
  EnregistrerNetXi(ABase, ClasseNetXi<TNetVilleEssai>(), typeid(TXiVille), u"VILLE", ABase.GetSuffixe(), ACreation);
}

// A fuzz target's fixture for its whole run, made once by AFaire (a new E):
// assembling the shared base costs far more than reading a section. Its
// in-memory tables are emptied at each call, so that every input starts from
// the same base.
template <class E, class F>
E& EssaiDuProcessus(F AFaire) {
  static E* const essai = AFaire();
  essai->Base.Vider();
  return *essai;
}

inline std::unique_ptr<core::TBinaryFormatter, core::TLibereur> Formateur(core::TStream* AFlux = nullptr) {
  return std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, AFlux, false));
}
inline std::vector<uint8_t> Octets(core::TBinaryFormatter& AFormateur) {
  return static_cast<core::TMemoryStream*>(AFormateur.Stream())->Donnees();
}

// The fuzz targets' step: the same bytes read as the whole section of each
// table named; a damaged input must end in an error or an exception, never
// in a read past its end.
template <class B, class Noms>
void LireSections(B& ANet, const std::vector<uint8_t>& AOctets, const Noms& ANoms) {
  for (const char16_t* nom : ANoms) {
    core::TMemoryStream flux(AOctets);
    auto f = Formateur(&flux);
    try {
      ANet.template Table<TNetXiQdr>(nom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (const std::exception&) {
    }
    if (flux.Position() > flux.GetSize()) __builtin_trap();
  }
}

// Little-endian building of test streams.
struct TOctets {
  std::vector<uint8_t> V;
  TOctets& Cardinal32(Cardinal c) {
    for (int i = 0; i < 4; ++i) V.push_back(static_cast<uint8_t>(c >> (8 * i)));
    return *this;
  }
  TOctets& Octet(uint8_t o, size_t n = 1) {
    V.insert(V.end(), n, o);
    return *this;
  }
  TOctets& Ajouter(const std::vector<uint8_t>& o) {
    V.insert(V.end(), o.begin(), o.end());
    return *this;
  }
  // A short string of capacity N holding the ASCII text.
  TOctets& ChaineCourte(const char* s, int N) {
    const size_t n = std::strlen(s);
    V.push_back(static_cast<uint8_t>(n));
    V.push_back(0);
    for (int i = 0; i < N; ++i) {
      V.push_back(static_cast<size_t>(i) < n ? static_cast<uint8_t>(s[i]) : 0);
      V.push_back(0);
    }
    return *this;
  }
  // A UTF-8 string of the binary formatter: Int32 byte count, then the bytes.
  TOctets& Chaine(const char* s) {
    Cardinal32(static_cast<Cardinal>(std::strlen(s)));
    for (const char* p = s; *p; ++p) V.push_back(static_cast<uint8_t>(*p));
    return *this;
  }
};

}  // namespace formats::shared::essai
