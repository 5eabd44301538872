#pragma once
// The control item of a product base: the first file of a base kept one file
// per table (suffix ".vlq") and, in a single-file base, the part of the
// file that carries the parameter block. Its parameters are kept in the
// control item itself, and modifications are not saved through it (the
// database server keeps them).
//
// TVlqNetControleBaseAvecParametres writes the product's parameter sets
// (BlocsControleVlq: the 14 sets, then the teacher-edition set in a base
// offering INetBaseBrisquet) and reads them back:
//   - while reading, the base is in the state ebEnChargement (left as it
//     was found afterwards);
//   - data of a version 12.0 with release 0 (any sub-release) is readable,
//     with any release in a teacher-edition base; a later version raises
//     EExceptionAbandonLecture with the cause VersionUlterieure;
//   - data below 12.0.0.0 was written in an older layout (version 11, or
//     the one of version 10 and before: NetControleBaseVlqAnciens.h), read
//     into a scratch image as far as it is described; the first reader it
//     does not describe stops the reading with an error naming that reader
//     and the version, the sets unchanged.
// Ownership: owned by its base, which it references without owning.
#include "objectdb/ControleBase.h"

namespace formats::product {
class TNetBaseVlq;
}

namespace basefiles {

using core::String;
using core::TRef;

inline constexpr char16_t kSuffixeControleVlq[] = u".vlq";

class TVlqNetControleBase : public objectdb::TNetControleBase {
 public:
  TVlqNetControleBase(objectdb::TNetBase* ANetBase, const String& ASuffixe);
  virtual String GetSuffixe() const = 0;
  // The base whose control item this is (its file readers set its identifier).
  objectdb::TNetBase* NetBase() const { return FNetBase; }

 protected:
  // The base as a product base; raises std::bad_cast for another class.
  formats::product::TNetBaseVlq& BaseVlq() const;

 private:
  // Made while the base is being built: its class is known only later.
  objectdb::TNetBase* FNetBase;
};

class TVlqNetControleBaseAvecParametres : public TVlqNetControleBase {
 public:
  explicit TVlqNetControleBaseAvecParametres(objectdb::TNetBase* ANetBase);
  String GetSuffixe() const override { return kSuffixeControleVlq; }
  [[nodiscard]] TRef<core::IErreur> LireParametres(core::IFormatter* AFormatter) override;
  [[nodiscard]] TRef<core::IErreur> EcrireParametres(core::IFormatter* AFormatter) override;
};

// The control class the product's bases are made with.
std::unique_ptr<objectdb::TNetControleBase> CreerControleBaseAvecParametresVlq(objectdb::TNetBase* ANetBase);

// Whether parameter data of AVersion can be read (see above).
bool VersionParametresLisible(const core::TypeVersion& AVersion, bool ABrisquet);

}  // namespace basefiles
