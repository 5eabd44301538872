#pragma once
// TNetBaseQdr: the stored shared school base, a single-file base that
// declares, in a fixed order, the shared layer's data items. The product's
// base derives from it: it declares "PARAMBASE" first (the shared base
// requires it), runs this registration, then adds its own items.
//
// The in-memory base it is attached to is the shared base
// (model::queries::TBaseXiQdr, or the product base above it): the blocks
// bind to its five parameter sets. Attaching a base of another class raises
// std::bad_cast and leaves the base as it was.
//
// Registration, once per base object after its version and writing product
// are known: the five parameter blocks GRL, ANNEE, PRV, CTCT, RESS added to
// "PARAMBASE", then the 106 positions of RegistreQdr() in order. A position
// whose stored layouts are not built yet has no instanciator: it registers
// nothing, as a table absent from the base, and is named by
// PositionsEnAttenteQdr(). Position 74 (the planned-class structure) never
// registers.
//
// Every table lies in the one base file: GetSuffixeNetXi gives the base
// file's suffix whatever a table's own; the product base may keep the own
// suffixes of its old multi-file bases.
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "formats/shared/NetParametresQdr.h"
#include "formats/shared/NetXiQdr.h"

namespace model::queries {
class TBaseXiQdr;
}

namespace formats::shared {

class TNetBaseQdr;

// A creation version that depends on the writing product: the timetabling
// product's, this product's and any other's; an absent one means the table
// is not registered for that product.
struct TVersionsCreationQdr {
  std::optional<core::TypeVersion> Zkt, Vlq, Autres;
  std::optional<core::TypeVersion> Pour(TypeProduitQuorvel AProduit) const;
};

struct TPositionRegistreQdr {
  Integer Position;
  const char16_t* NomStocke;  // nullptr for the position that stores nothing
  const char16_t* Suffixe;    // nullptr: born in single-file bases (AjouterNetXiMF)
  TVersionsCreationQdr VersionsCreation;
  // The table's instanciator, nullptr while its layouts are not built.
  objectdb::TNetXi* (*Instancier)(TNetBaseQdr& ANetBase);
};

inline constexpr Integer kNombrePositionsRegistreQdr = 106;
inline constexpr Integer kPositionStructureClassePrev = 74;

// The registry in its order.
const std::array<TPositionRegistreQdr, kNombrePositionsRegistreQdr>& RegistreQdr();
// The stored names of the positions that call no instanciator yet.
std::vector<String> PositionsEnAttenteQdr();
// The position of a stored name, nullptr when none.
const TPositionRegistreQdr* PositionRegistreQdr(const String& ANomStocke);

class TNetBaseQdr : public objectdb::TNetBaseMonoFichier {
 public:
  TNetBaseQdr(objectdb::TNetControleBaseClass AControleBaseClass, TRef<objectdb::IListeNetFormatterClass> AListe,
              Cardinal ARangBase = 0, objectdb::TSessionDeTravailClass ASessionDeTravailClass = nullptr);
  ~TNetBaseQdr() override;

  // Attaches the in-memory shared base (nil detaches); another class of
  // base raises std::bad_cast.
  void SetBaseXi(objectdb::TBaseXi* ABaseXi) override;
  model::queries::TBaseXiQdr* BaseXiQdr() const { return FBaseXiQdr; }

  // The suffix under which a table registered with its own is filed.
  virtual String GetSuffixeNetXi(const String& ASuffixe);
  // Registration in the file of GetSuffixeNetXi(ASuffixe), or in the base
  // file (AjouterNetXiMF); nil for a nil class or a missing in-memory table.
  objectdb::TNetXi* AjouterNetXi(TypeClasseNetXi AClasse, std::type_index AClasseTableXi, const String& ANomNetXi,
                                 const String& ASuffixe, const core::TypeVersion& ACreation);
  objectdb::TNetXi* AjouterNetXiMF(TypeClasseNetXi AClasse, std::type_index AClasseTableXi, const String& ANomNetXi,
                                   const core::TypeVersion& ACreation);
  // The registration of a table at its registry position: its creation
  // version for the base's product (nothing for a product that has not the
  // table), its own suffix or the base file's.
  objectdb::TNetXi* AjouterNetXiDePosition(const TPositionRegistreQdr& APosition, TypeClasseNetXi AClasse,
                                           std::type_index AClasseTableXi);
  // The same at the position of a stored name, in the layout ASelon picks
  // for the base's product and version; nil for a name the registry lacks.
  using TypeSelectionDisposition = TypeClasseNetXi (*)(TypeProduitQuorvel, const core::TypeVersion&);
  objectdb::TNetXi* AjouterNetXiDuNom(const String& ANomStocke, TypeSelectionDisposition ASelon,
                                      std::type_index AClasseTableXi);

  TNetDonneeParametresBaseMarvix* NetDonneeParametresBaseQdr() const { return FNetDonneeParametresBaseQdr; }
  TNetParametresGrille* NetParametresGrille() const { return std::get<0>(FBlocs); }
  TNetParametresAnnee* NetParametresAnnee() const { return std::get<1>(FBlocs); }
  TNetParametresPrevisionnel* NetParametresPrevisionnel() const { return std::get<2>(FBlocs); }
  TNetParametresContact* NetParametresContact() const { return std::get<3>(FBlocs); }
  TNetParametresRessources* NetParametresRessources() const { return std::get<4>(FBlocs); }
  // The stored table registered at a position (1 to 106), nil when none.
  objectdb::TNetXi* NetXiDePosition(Integer APosition) const;

 protected:
  // Declares "PARAMBASE" (nothing here: the product base's), then the
  // blocks and the tables. Raises a logic error without "PARAMBASE".
  void DeclarerNetDonnees() override;
  virtual void DeclarerNetDonneeParametresBase() {}
  // Calls the position's instanciator; a test counts through it.
  virtual objectdb::TNetXi* InstancierPosition(const TPositionRegistreQdr& APosition);
  // The inherited step, then the external files' folders rebuilt for the
  // base's name; the result is the inherited step's.
  [[nodiscard]] TRef<core::IErreur> FaireApresChargementBase() override;

 private:
  void DeclarerParametresBase();

  model::queries::TBaseXiQdr* FBaseXiQdr = nullptr;
  TNetDonneeParametresBaseMarvix* FNetDonneeParametresBaseQdr = nullptr;
  std::tuple<TNetParametresGrille*, TNetParametresAnnee*, TNetParametresPrevisionnel*, TNetParametresContact*,
             TNetParametresRessources*>
      FBlocs{};
  std::array<objectdb::TNetXi*, kNombrePositionsRegistreQdr> FNetXi{};
};

}  // namespace formats::shared
