#pragma once
// The stored-table family of the shared base: what every stored table of
// the shared school base has in common, whatever its layout.
//
// - Storage options (TypeInfosArticle) are fixed once per table, in its
//   constructor, from the product that wrote the base and the base's
//   version raised to the table's creation version (InfosArticleQdr).
// - TNetXiQdrType<Row, Stored> binds the in-memory row to one stored
//   record: the current layout of a table implements both typed steps; an
//   old layout implements the reading step only, so writing through it
//   returns an error. Both steps may instead be derived from a layout
//   declared field by field, an old one as its differences from the next
//   (NetXiQdrDisposition.h).
// - A stored record travels field by field (its type description) when
//   ChampsContigus is set, else as one raw block of its declared size,
//   alignment filler included. A raw layout is a packed record checked
//   with QUORVEL_TAILLE_BRUTE and QUORVEL_CHAMP_BRUT at compile time; a layout holding a string has no raw form and
//   its table is refused with a reading error in a base that asks for one.
// - References: stored records hold the referenced rows' idents, rows hold
//   article numbers; IdentEnNumeroDeserialisation and
//   NumeroEnIdentSerialisation convert one and gather the failures.
//
// Table header (LireEntete): the 8-byte header of a single-file base
// (ident counter, count); in a file of an old multi-file base with an ident
// counter, the Cardinal counter, then one empty record slot, the count
// being what the file holds; in a headerless one, one empty slot first; in
// an old single-teacher-edition base, the count that its reader gives.
//
// Ownership: a stored table belongs to its base and references its
// in-memory table and base (as objectdb's TNetXi contract has it).
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "core/ProprietesPubliees.h"
#include "core/SerialiseurParametres.h"
#include "model/contracts/Contrats.h"
#include "objectdb/BaseXi.h"
#include "objectdb/NetBaseTrans.h"
#include "objectdb/NetXi.h"
#include "objectdb/ObjetsReseau.h"

namespace formats::shared {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TRef;
using objectdb::TBaseXi;
using objectdb::TypeInfosArticle;
using objectdb::TypeNetCommande;
using objectdb::TypeProduitQuorvel;
using objectdb::TXiClientServeur_;

// ---- version tests: strict, unsigned, number by number from the first ----

// v before a.b.c (the fourth number ignored).
inline bool VersionAvant(const core::TypeVersion& v, Cardinal a, Cardinal b, Cardinal c) {
  return v.InferieurA(core::TypeVersion(a, b, c), 3);
}
// v before a.b.c.d compared on the first ANombre numbers (1 to 4).
inline bool VersionAvantSur(const core::TypeVersion& v, Integer ANombre, Cardinal a, Cardinal b = 0, Cardinal c = 0,
                            Cardinal d = 0) {
  return ANombre > 0 && v.InferieurA(core::TypeVersion(a, b, c, d), ANombre > 4 ? 4 : ANombre);
}

// The storage options of a table created at ACreation in a base of AVersion
// written by AProduit.
TypeInfosArticle InfosArticleQdr(TypeProduitQuorvel AProduit, core::TypeVersion AVersion,
                                 const core::TypeVersion& ACreation);

// ---- raw layouts ----

// A raw layout is a packed record whose static member kTailleBrute gives
// its stored size; TailleBrute<T>() is 0 for a record that has no raw form.
template <class T>
constexpr Integer TailleBrute() {
  if constexpr (requires { T::kTailleBrute; }) return T::kTailleBrute;
  return 0;
}
// Ties the record to its stored layout at compile time: the size, and each
// field to its offset.
#define QUORVEL_TAILLE_BRUTE(T)                                                      \
  static_assert(sizeof(T) == T::kTailleBrute, #T " is not of its stored size");      \
  static_assert(std::is_trivially_copyable_v<T>, #T " must be copied as its bytes")
#define QUORVEL_CHAMP_BRUT(T, Champ, Offset) \
  static_assert(offsetof(T, Champ) == (Offset), #T "." #Champ " is not at its stored offset")

// ANSI short string of width W of the old layouts: a length byte, then W-1
// bytes of Windows-1252 text.
template <int W>
using TypeChaineAnsiAncienne = core::_TYPE_CHAINE_COURTE_ANSI<W - 1>;

// A short string of capacity N at an odd offset of a packed layout: its
// bytes, copied to and from an aligned short string.
template <int N>
struct TChaineCourteDecalee {
  core::Byte FOctets[core::_TYPE_CHAINE_COURTE<N>::TailleOctets] = {};
  core::_TYPE_CHAINE_COURTE<N> Valeur() const {
    core::_TYPE_CHAINE_COURTE<N> c;
    std::memcpy(static_cast<void*>(&c), FOctets, sizeof(FOctets));
    return c;
  }
  void Affecter(const core::_TYPE_CHAINE_COURTE<N>& AValeur) {
    std::memcpy(FOctets, static_cast<const void*>(&AValeur), sizeof(FOctets));
  }
};
// Described as its bytes: field by field it travels as the short string's image.
template <int N>
const core::TDescriptionType& QuorvelDescriptionDe(TChaineCourteDecalee<N>*) {
  return core::DescriptionDe<core::Byte[core::_TYPE_CHAINE_COURTE<N>::TailleOctets]>();
}
static_assert(sizeof(core::TypeChaineCourte3) == core::TypeChaineCourte3::TailleOctets, "short string bytes");

// ---- the class tree ----

// Tables common to the maker's products: options from the product and version.
class TNetXiCommunProduits : public objectdb::TNetXiMonoFichier {
  QUORVEL_CLASSE(TNetXiCommunProduits, objectdb::TNetXiMonoFichier)

 public:
  TNetXiCommunProduits(core::IInterface* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const String& ANomTable,
                       Cardinal ANoVersion = 0, Cardinal ANoSousVersion = 0, Cardinal ANoRelease = 0,
                       Cardinal ANoSousRelease = 0);

  TypeInfosArticle GetInfosArticle() const override;
  // The product that wrote the base, NONASSIGNE when the base does not say.
  TypeProduitQuorvel ProduitLu() const;
  core::TypeVersion VersionBase() const;
  // The base's converter dictionary, nil for a base of the current version.
  core::TDictionnaireConvertisseurs* Convertisseurs() const;
  objectdb::TNetBase* NetBaseObjet() const { return FNetBaseObjet; }

 protected:
  objectdb::TNetBase* FNetBaseObjet = nullptr;  // the same base as a TNetBase, when it is one
};

// A formatter of old single-teacher-edition bases tells each table's count.
struct INetFormatterNombreArticles : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{0E6E2B6B-6A8B-4F83-9B0B-4E1D2C7F5A11}");
  virtual Integer NombreArticlesDeDonnee(const String& ANomDonnee) = 0;
};

// Tables of the shared base.
class TNetXiQdr : public TNetXiCommunProduits {
  QUORVEL_CLASSE(TNetXiQdr, TNetXiCommunProduits)

 public:
  using TNetXiCommunProduits::TNetXiCommunProduits;

  // The header of the formatter's case (above); raises a file-reading error
  // for a layout that the base's options would read raw and has no raw form.
  void LireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
  // The bytes of one stored record, which old-format headers divide by.
  virtual Integer TailleArticleStocke() { return TailleNetArticle(); }
  // Takes the room of the section's records at once (PrevoirSection).
  void EcrireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;

  // An error naming the table for an old layout asked to write.
  [[nodiscard]] TRef<core::IErreur> ErreurEcritureFormatAncien() const;

 private:
  void LireEnteteAncienneVersion(core::IFormatter* AFormatter, bool AAvecCompteur, Integer ADebutDonnees);
};

template <class Row, class Stored>
class TNetXiQdrType : public TNetXiQdr {
 public:
  using TypeArticle = Row;
  using TypeNetArticle = Stored;
  using TNetXiQdr::TNetXiQdr;

  // Field by field from Stored's type description, or its raw block; null
  // when it has no raw form.
  TRef<core::ISerialisateurParametre> CreerSerialisateur(const TypeInfosArticle& AInfos) override {
    if (AInfos.ChampsContigus) return core::CreerSerialisateurParametre(&core::DescriptionDe<Stored>());
    if constexpr (TailleBrute<Stored>() > 0)
      return TRef<core::ISerialisateurParametre>(
          core::CreerRef<core::TSerialisateurParametreRaw>(TailleBrute<Stored>()));
    return {};
  }
  Integer TailleArticleStocke() override {
    if constexpr (TailleBrute<Stored>() > 0) return TailleBrute<Stored>();
    return TNetXiQdr::TailleArticleStocke();
  }
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre* AConteneurNetArticle, void* AXiArticle,
                                                         TypeNetCommande ACommande) final {
    return DeserialiserArticle(AConteneurNetArticle->Valeur<Stored>(), *static_cast<Row*>(AXiArticle), ACommande);
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle_(const void* AXiArticle, core::TConteneurParametre* AConteneurNetArticle,
                                                       TypeNetCommande ACommande, Cardinal ANumero) final {
    FSerialisateur->ReinitialiserMemoire(AConteneurNetArticle->AdresseValeur(), false);
    return SerialiserArticle(*static_cast<const Row*>(AXiArticle), AConteneurNetArticle->Valeur<Stored>(), ACommande,
                             ANumero);
  }

  [[nodiscard]] virtual TRef<core::IErreur> DeserialiserArticle(const Stored& ANetArticle, Row& AXiArticle,
                                                                TypeNetCommande ACommande) = 0;
  // Old layouts keep this one: they cannot write.
  [[nodiscard]] virtual TRef<core::IErreur> SerialiserArticle(const Row&, Stored&, TypeNetCommande, Cardinal) {
    return ErreurEcritureFormatAncien();
  }
};

// The current stored-format class of layout Stocke over rows Ligne, which
// reads and writes, over another generic Base of the same parameters.
#define QUORVEL_NET_QDR_COURANT_SUR(Base, Classe, Ligne, Stocke)                                              \
  class Classe : public Base<Ligne, Stocke> {                                                                 \
    QUORVEL_CLASSE(Classe, TNetXiQdr)                                                                         \
                                                                                                              \
   public:                                                                                                    \
    using Base<Ligne, Stocke>::Base;                                                                          \
    [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stocke& N, Ligne& X,                          \
                                                          TypeNetCommande ACommande) override;                \
    [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const Ligne& X, Stocke& N, TypeNetCommande ACommande, \
                                                        Cardinal ANumero) override;                           \
  };
#define QUORVEL_NET_QDR_COURANT(Classe, Ligne, Stocke) QUORVEL_NET_QDR_COURANT_SUR(TNetXiQdrType, Classe, Ligne, Stocke)
// Opens the public part of a reader of old layout Stocke over rows Ligne
// (a TNetXiQdrType<Ligne, Stocke>) that prepares each read and converts
// each row itself: its constructors and those two steps.
#define QUORVEL_NET_QDR_LECTEUR_ANCIEN(Ligne, Stocke)                  \
 public:                                                               \
  using TNetXiQdrType<Ligne, Stocke>::TNetXiQdrType;                   \
  void FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) override; \
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stocke& N, Ligne& X, TypeNetCommande) override;
// Declares the stored-format class Classe, all of whose behaviour is its
// base's (the rest of the line: a reader or writer over a layout's rules).
#define QUORVEL_NET_QDR_CLASSE(Classe, ...) \
  class Classe : public __VA_ARGS__ {       \
    using TBaseClasse = __VA_ARGS__;        \
    QUORVEL_CLASSE(Classe, TNetXiQdr)       \
                                            \
   public:                                  \
    using TBaseClasse::TBaseClasse;         \
  };

// The same generic for the tables common to the maker's products.
template <class Row, class Stored>
class TNetXiCommunProduitsType : public TNetXiQdrType<Row, Stored> {
 public:
  using TNetXiQdrType<Row, Stored>::TNetXiQdrType;
};

// Grows a stream in memory that AFormatter appends to, so that ANombre more
// records of about ATaille bytes each fit without moving it: grown record
// by record, its bytes were copied and their pages taken again at each
// doubling, which cost a large section more than coding its records. The
// room grows by half at least, so that a base of many sections is not
// copied once per section. Any other stream or formatter is left alone.
void PrevoirSection(core::IFormatter* AFormatter, Integer ANombre, Integer ATaille);

// ---- stored-format classes and registration ----

using PNetXi = std::unique_ptr<objectdb::TNetXi, core::TLibereur>;

// A stored-format class: its name and its constructor.
struct TClasseNetXi {
  String Nom;
  PNetXi (*Creer)(core::IInterface* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const String& ANomTable,
                  const core::TypeVersion& ACreation);
};
using TypeClasseNetXi = const TClasseNetXi*;

// The constructor of class C, and C's stored-format class named after it.
template <class C>
PNetXi CreerNetXi(core::IInterface* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const String& ANomTable,
                  const core::TypeVersion& v) {
  return PNetXi(
      core::Creer<C>(ANetBase, ABaseXi, AXi, ANomTable, v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease)
          .release());
}
template <class C>
TypeClasseNetXi ClasseNetXi() {
  static const TClasseNetXi c{C::ClasseStatique()->Nom, &CreerNetXi<C>};
  return &c;
}

// Registers in ANetBase, in the file of ASuffixe, the stored table of class
// AClasse over the in-memory table of class AClasseTableXi; nil (nothing
// registered) for a nil class or a table the in-memory base lacks.
objectdb::TNetXi* EnregistrerNetXi(objectdb::TNetBase& ANetBase, TypeClasseNetXi AClasse,
                                   std::type_index AClasseTableXi, const String& ANomNetXi, const String& ASuffixe,
                                   const core::TypeVersion& ACreation);

// The converter dictionary of table ANetXi's base, nil when the base has
// none (a base of the current version) or the table is not of these.
inline core::TDictionnaireConvertisseurs* ConvertisseursDe(objectdb::TNetXi* ANetXi) {
  auto* table = dynamic_cast<TNetXiCommunProduits*>(ANetXi);
  return table ? table->Convertisseurs() : nullptr;
}
// A converter named ANom, made by AFabrique(), unless the table's base has
// no dictionary or already holds one of that name. AvecPostLecture: through
// AjouterTranslateur (listed for the post-reading pass), else Add.
template <class F>
void AjouterConvertisseur(objectdb::TNetXi* ANetXi, const String& ANom, bool AAvecPostLecture, F AFabrique) {
  core::TDictionnaireConvertisseurs* dictionnaire = ConvertisseursDe(ANetXi);
  if (!dictionnaire || dictionnaire->ContainsKey(ANom)) return;
  std::unique_ptr<core::TObject, core::TLibereur> convertisseur(AFabrique().release());
  if (AAvecPostLecture)
    dictionnaire->AjouterTranslateur(ANom, std::move(convertisseur));
  else
    dictionnaire->Add(ANom, std::move(convertisseur));
}

// ---- references ----

// What a conversion gives when the reference (an ident read, ALue, else an
// article number written) names no row: the default, or 0 with the failure
// added to AErreur. Out of line: a load converts every reference of every
// record and misses none.
[[gnu::cold]] Cardinal ReferenceManquante(bool ALue, const TXiClientServeur_* ATable, Cardinal AValeur,
                                          const TXiClientServeur_* AXiAppelant, TRef<core::IErreur>& AErreur,
                                          bool AAvecDefaut, Cardinal ADefaut);

// The article number in ATable of the row of ident AIdent (see the header).
// Always in line: a load converts every reference of every record.
[[gnu::always_inline]] inline Cardinal IdentEnNumeroDeserialisation(TXiClientServeur_* ATable, Cardinal AIdent,
                                                                    bool AIdentNulEstErreur,
                                                                    const TXiClientServeur_* AXiAppelant,
                                                                    TRef<core::IErreur>& AErreur,
                                                                    bool AAvecDefaut = false, Cardinal ADefaut = 0) {
  if (AIdent == 0 && !AIdentNulEstErreur) return 0;
  if (AIdent != 0 && ATable)
    if (const Cardinal n = ATable->IdentEnNumero(AIdent)) return n;
  return ReferenceManquante(true, ATable, AIdent, AXiAppelant, AErreur, AAvecDefaut, ADefaut);
}
// The ident of article ANumero of ATable.
[[gnu::always_inline]] inline Cardinal NumeroEnIdentSerialisation(const TXiClientServeur_* ATable, Cardinal ANumero,
                                                                  bool ANumeroNulEstErreur,
                                                                  const TXiClientServeur_* AXiAppelant,
                                                                  TRef<core::IErreur>& AErreur,
                                                                  bool AAvecDefaut = false, Cardinal ADefaut = 0) {
  if (ANumero == 0 && !ANumeroNulEstErreur) return 0;
  if (ANumero != 0 && ATable)
    if (const Cardinal ident = ATable->NumeroEnIdent(ANumero)) return ident;
  return ReferenceManquante(false, ATable, ANumero, AXiAppelant, AErreur, AAvecDefaut, ADefaut);
}

// ---- service lookups: nil when the base's list has no such service ----

template <class I>
TRef<I> ServiceRecense(const objectdb::TListeProxiesServicesInvocables* AListe) {
  if (!AListe || !AListe->ProxyRecense(I::IID)) return {};
  return core::Interroger<I>(AListe->GetService(I::IID));
}
template <class I>
TRef<I> ServiceRecense(const TBaseXi* ABaseXi) {
  return ServiceRecense<I>(ABaseXi ? ABaseXi->ListeProxies() : nullptr);
}
#define QUORVEL_GET_SERVICE_QDR_(Nom)                                                          \
  inline TRef<model::contracts::IService##Nom> GetService##Nom(const TBaseXi* ABaseXi) {        \
    return ServiceRecense<model::contracts::IService##Nom>(ABaseXi);                           \
  }
QUORVEL_GET_SERVICE_QDR_(Coordonnees)
QUORVEL_GET_SERVICE_QDR_(LienParente)
QUORVEL_GET_SERVICE_QDR_(Profession)
QUORVEL_GET_SERVICE_QDR_(StatutEleve)
QUORVEL_GET_SERVICE_QDR_(Departement)
QUORVEL_GET_SERVICE_QDR_(Ville)
QUORVEL_GET_SERVICE_QDR_(ProfesseurHistorique)
QUORVEL_GET_SERVICE_QDR_(FichierExterne)
#undef QUORVEL_GET_SERVICE_QDR_

}  // namespace formats::shared
