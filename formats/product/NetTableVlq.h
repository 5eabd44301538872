#pragma once
// The stored layout of the product tables, one rule for all of them:
//
// - Data item: the table's name in capitals ("ELEVE"), class "TNet" and the
//   name ("TNetEleve"), in the base's single file, created at 12.0.0.0.
//   Section as every single-file table: counter, count, then per row the
//   "ArTi" marker and the record.
// - Record: the row's fields in their declaration order, each in its
//   type's serializer form, with no holes. It is derived from the row's
//   type description; the fields a table keeps in memory only are left out
//   by one QUORVEL_CHAMPS_MEMOIRE_VLQ declaration beside the table's list.
// - References: a field the in-memory table declares as a reference holds
//   the referenced row's ident (a by-genre reference through the genre map,
//   the genre field being stored as it is); a reference declared by ident
//   is copied. Zero stays zero; an unknown ident or number gives 0 and the
//   conversion error, gathered, and the row is kept. A reference to the
//   table's own rows read with its section is resolved once the section is
//   read, the rows it names being then all present.
// - The same record is the image the modification commands carry.
// - Steps of their own only where a table asks (TEtapesTableVlq): the
//   companies and tutors mark a created row as received; the kinds of move
//   give a row created by a command its order locally.
//
// - Earlier revisions (DispositionVlq.h): a section of a base written in an
//   earlier layout revision is read by that revision's fields, each into
//   the current record: a field of the same name and type is read in
//   place; texts of another width are cut to the current one, integers and
//   floats are widened (a value out of the current range keeps the row's
//   default); a field gone is read and dropped; a field new, or of another
//   kind, keeps what a new row of the table holds. Sections of the current
//   revision keep the record plan's path.
//
// Enciphered logins and passwords are opaque byte blocks of their rows:
// they are copied as they are and never written to a journal.
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "core/NormalisationBooleens.h"
#include "formats/shared/NetXiQdr.h"
#include "objectdb/ConventionTable.h"

namespace formats::product {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TRef;
using objectdb::TypeNetCommande;

// The fields of Row kept in memory only: none unless declared.
template <class Row>
struct TChampsMemoireVlq {
  static constexpr std::tuple<> Champs{};
};
#define QUORVEL_CHAMPS_MEMOIRE_VLQ(Row, ...)                          \
  template <>                                                         \
  struct formats::product::TChampsMemoireVlq<Row> {                   \
    static constexpr auto Champs = std::make_tuple(__VA_ARGS__);      \
  }

// The stored record of Row: its description without the memory-only fields.
template <class Row>
const core::TDescriptionType& DescriptionStockeeVlq() {
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = core::DescriptionDe<Row>();
    const std::vector<Integer> exclus =
        std::apply([](auto... AChamps) { return std::vector<Integer>{objectdb::DecalageChamp(AChamps)...}; },
                   TChampsMemoireVlq<Row>::Champs);
    std::erase_if(r.Champs,
                  [&](const core::TChampDescription& c) { return std::ranges::count(exclus, c.Offset) != 0; });
    return r;
  }();
  return d;
}

// The stored record's Booleans, found once for each row type: each row read
// is normalised at them.
template <class Row>
const std::vector<Integer>& BooleensStockesVlq() {
  static const std::vector<Integer> d = core::DecalagesBooleens(DescriptionStockeeVlq<Row>());
  return d;
}

// A table's own steps, none by default; a table with some of its own
// takes the others from TEtapesTableVlq<void>.
template <class Row>
struct TEtapesTableVlq {
  // After a received row (ACommande C: a creation) is converted.
  static void ApresLecture(auto&, TypeNetCommande) {}
  // After a command's creation is applied to the in-memory table.
  static void ApresCreationAppliquee(auto&, Cardinal) {}
};

struct TChampDispositionVlq;

// What the product tables share, whatever their row.
class TNetTableVlqBase : public formats::shared::TNetXiQdr {
  QUORVEL_CLASSE(TNetTableVlqBase, formats::shared::TNetXiQdr)

 public:
  using formats::shared::TNetXiQdr::TNetXiQdr;
  ~TNetTableVlqBase() override;

  // The records read from now on are stored with AChamps, the fields of an
  // earlier revision of this table; nullptr: with the current record.
  // Raises objectdb::EExceptionLectureFichier for a field whose type this
  // program cannot read.
  // ASansDonnee: the table was a placeholder at that revision
  // (TablePlaceholderALaRevision); its rows are read and left out.
  void LireDisposition(const std::vector<TChampDispositionVlq>* AChamps, bool ASansDonnee = false);
  bool LitUneDispositionAncienne() const { return FConversion != nullptr; }
  bool RangeesSansDonnee() const { return FRangeesSansDonnee; }
  // The stored record (DescriptionStockeeVlq).
  virtual const core::TDescriptionType& DescriptionStockee() const = 0;

 protected:
  // An earlier revision's record, converted into the holder's; the current
  // one through the serializer.
  void LireNetArticleALaMain(core::IFormatter* AFormateur, core::TConteneurParametre* AConteneur) override;
  void EcrireNetArticleALaMain(core::IFormatter* AFormateur, core::TConteneurParametre* AConteneur) override;

  // The in-memory record's references from idents to numbers; its
  // self-references while the section is read are kept for later.
  [[nodiscard]] TRef<core::IErreur> IdentsEnNumeros(void* AArticle);
  // The stored record's references from numbers to idents.
  [[nodiscard]] TRef<core::IErreur> NumerosEnIdents(void* AImage) const;
  [[nodiscard]] TRef<core::IErreur> FaireApresChargementArticle(Cardinal ANumero) override;
  // Reading a row changes only the self-references kept for the section.
  bool SectionRelisible() const override { return true; }
  void RecommencerSection() override {
    FAutoReferences.clear();
    FAutoReferencesAttribuees = 0;
  }
  // A product table is read after the layout digest that says its revision.
  void FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) override;
  void FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) override;

 private:
  struct TAutoReference {
    Cardinal Numero;
    const objectdb::TReferencement* Reference;
    Cardinal Ident;
  };
  // AIdent of a row of ACible, through the translation of merged rows.
  Cardinal IdentTraduit(const objectdb::TXiClientServeur_* ACible, Cardinal AIdent) const;
  // Whether the in-memory record's field at that offset is a declared reference.
  bool EstReference(Integer AOffset) const;
  std::vector<TAutoReference> FAutoReferences;
  size_t FAutoReferencesAttribuees = 0;
  // While a section of an old base is read: the MEF table, whose merged
  // rows' idents the converter dictionary translates (NetTableQdr_MEF.h).
  objectdb::TXiClientServeur_* FMEFFusionnes = nullptr;
  class TConversion;
  // Freed where the class is complete: the tables' inherited constructors see only its name.
  struct TLibererConversion {
    void operator()(TConversion* AConversion) const;
  };
  std::unique_ptr<TConversion, TLibererConversion> FConversion;
  bool FSerialisationManuelleInitiale = false;
  bool FRangeesSansDonnee = false;
};

// The stored table of Decl::Xi, the in-memory table; each table derives its
// own class from it, named after the table.
template <class Decl>
class TNetTableVlq : public TNetTableVlqBase {
 public:
  using Xi = typename Decl::Xi;
  using Row = typename Xi::TypeArticle;
  using TNetTableVlqBase::TNetTableVlqBase;

  TRef<core::ISerialisateurParametre> CreerSerialisateur(const objectdb::TypeInfosArticle&) override {
    return core::CreerSerialisateurParametre(&DescriptionStockeeVlq<Row>());
  }
  const core::TDescriptionType& DescriptionStockee() const override { return DescriptionStockeeVlq<Row>(); }

  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre* AConteneur, void* AXiArticle,
                                                         TypeNetCommande ACommande) override {
    if (RangeesSansDonnee()) return core::CreerRef<objectdb::TErreurAbandonLectureArticle>();
    Row& x = *static_cast<Row*>(AXiArticle);
    Row& n = AConteneur->Valeur<Row>();
    // Its Booleans are stored bytes: 0 or 1 before the row is copied.
    core::NormaliserBooleens(BooleensStockesVlq<Row>(), &n);
    // The memory-only fields stay as the in-memory row has them.
    auto memoire = std::apply([&](auto... AChamps) { return std::make_tuple(x.*AChamps...); },
                              TChampsMemoireVlq<Row>::Champs);
    if (AConteneur == FConteneurCedable)
      x = std::move(n);
    else
      x = n;
    std::apply([&](auto... AChamps) { std::apply([&](auto... AValeurs) { ((x.*AChamps = AValeurs), ...); }, memoire); },
               TChampsMemoireVlq<Row>::Champs);
    TRef<core::IErreur> erreur = IdentsEnNumeros(&x);
    TEtapesTableVlq<Row>::ApresLecture(x, ACommande);
    return erreur;
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle_(const void* AXiArticle, core::TConteneurParametre* AConteneur,
                                                       TypeNetCommande, Cardinal) override {
    AConteneur->Valeur<Row>() = *static_cast<const Row*>(AXiArticle);
    return NumerosEnIdents(AConteneur->AdresseValeur());
  }
  void FaireApresNetModificationArticle(TypeNetCommande ACommande, Cardinal ANumero) override {
    TNetTableVlqBase::FaireApresNetModificationArticle(ACommande, ANumero);
    if (ACommande == TypeNetCommande::C && ANumero != 0)
      TEtapesTableVlq<Row>::ApresCreationAppliquee(*static_cast<objectdb::TXiClientServeur<Row>*>(FXi), ANumero);
  }
};

}  // namespace formats::product
