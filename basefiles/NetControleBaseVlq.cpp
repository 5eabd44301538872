#include "basefiles/NetControleBaseVlq.h"

#include "basefiles/NetControleBaseVlqAnciens.h"
#include "formats/product/NetBaseVlq.h"
#include "formats/product/NetParametresVlq.h"
#include "objectdb/NetBase.h"
#include "platform/GardeSortie.h"

namespace basefiles {

using objectdb::TypeEtatBase;

TVlqNetControleBase::TVlqNetControleBase(objectdb::TNetBase* ANetBase, const String& ASuffixe)
    : objectdb::TNetControleBase(ANetBase, ASuffixe), FNetBase(ANetBase) {
  SetSauverModifications(false);
}

formats::product::TNetBaseVlq& TVlqNetControleBase::BaseVlq() const {
  return dynamic_cast<formats::product::TNetBaseVlq&>(*FNetBase);
}

TVlqNetControleBaseAvecParametres::TVlqNetControleBaseAvecParametres(objectdb::TNetBase* ANetBase)
    : TVlqNetControleBase(ANetBase, kSuffixeControleVlq) {}

bool VersionParametresLisible(const core::TypeVersion& AVersion, bool ABrisquet) {
  if (AVersion.NoVersion < 12) return true;
  if (AVersion.NoVersion > 12 || AVersion.NoSousVersion > 0) return false;
  return AVersion.NoRelease == 0 || ABrisquet;
}

TRef<core::IErreur> TVlqNetControleBaseAvecParametres::EcrireParametres(core::IFormatter* AFormatter) {
  formats::product::EcrireBlocsControleVlq(BaseVlq(), AFormatter);
  return {};
}

TRef<core::IErreur> TVlqNetControleBaseAvecParametres::LireParametres(core::IFormatter* AFormatter) {
  formats::product::TNetBaseVlq& base = BaseVlq();
  const bool dejaEnChargement = base.AEtat(TypeEtatBase::ebEnChargement);
  base.ActiverEtatBase(TypeEtatBase::ebEnChargement);
  const platform::GardeSortie retablir([&] {
    if (!dejaEnChargement) base.DesactiverEtatBase(TypeEtatBase::ebEnChargement);
  });
  const core::TypeVersion version = base.GetVersion();
  if (!VersionParametresLisible(version, base.EstBaseBrisquet()))
    throw objectdb::EExceptionAbandonLecture(
        objectdb::TypeCauseAbandonLecture::VersionUlterieure,
        TRef<core::IResultat>(core::NouvelleErreur(core::FormaterMessage(
            u"Paramètres de base d'une version ultérieure (%s)", {version.VersChaine(4)}))));
  // The older layouts go into a scratch image first: the sets change only
  // once a whole block is read, which the undescribed readers stop.
  if (version.InferieurA(core::TypeVersion(12))) {
    if (version.NoVersion > 10) LireParametresDispositionVersion11(version);
    TImageParametresAnciens image;
    LireParametresAncienneDisposition(AFormatter, version, image);
  }
  formats::product::LireBlocsControleVlq(base, AFormatter);
  return {};
}

std::unique_ptr<objectdb::TNetControleBase> CreerControleBaseAvecParametresVlq(objectdb::TNetBase* ANetBase) {
  return std::make_unique<TVlqNetControleBaseAvecParametres>(ANetBase);
}

}  // namespace basefiles
