#include "basefiles/VlqFormatterFichierVlq.h"

#include "formats/shared/NetFormattersMultiFichier.h"
#include "objectdb/NetBase.h"
#include "objectdb/NetFichier.h"
#include "objectdb/OrdresReseau.h"

namespace basefiles {

namespace {
using TypeEnteteControleVlq = formats::shared::TypeEnteteMultiFichier;
static_assert(sizeof(TypeEnteteControleVlq) == kTailleEnteteFichierVlq);
}  // namespace

TRef<core::IErreur> TVlqFormatterFichierVlq::LireEnteteFichier() {
  TypeEnteteControleVlq entete{};
  if (GetStream()->Read(&entete, sizeof(entete)) != static_cast<core::Integer>(sizeof(entete)))
    ErreurLectureEnteteFichier(FNetFichier);
  if (!FNetFichier) return {};
  FNetFichier->Contexte()->VersionLueDansEntete(entete.Entete.VersionBase());
  if (objectdb::TNetBase* base = NetBaseDuFichier(FNetFichier))
    base->SetIdentifiantBase(LireIdentifiantEntete(entete.IdentifiantBase));
  if (FNetFichier->PorteParametres()) return FNetFichier->LireParametres(this);
  return {};
}

TRef<core::IErreur> TVlqFormatterFichierVlq::EcrireEnteteFichier() {
  TypeEnteteControleVlq entete{};
  entete.Entete.Signature = kSignature;
  entete.Entete.VersionFichier = 1;
  entete.Entete.SousVersionFichier = 0;
  if (objectdb::TContexteFichierBase* contexte = FNetFichier ? FNetFichier->Contexte() : nullptr)
    entete.Entete.SetVersionBase(contexte->VersionEcriture());
  if (objectdb::TNetBase* base = NetBaseDuFichier(FNetFichier))
    EcrireIdentifiantEntete(base->GetIdentifiantBase(), entete.IdentifiantBase);
  if (GetStream()->Write(&entete, sizeof(entete)) != static_cast<core::Integer>(sizeof(entete)))
    throw objectdb::EExceptionEcritureFichier(TRef<core::IResultat>(core::NouvelleErreur(u"Erreur d'écriture")));
  if (FNetFichier && FNetFichier->PorteParametres()) return FNetFichier->EcrireParametres(this);
  return {};
}

objectdb::TypeInfosVersionFichier TVlqFormatterFichierVlq::InfosVersionFichier(core::TypeVersion& AVersion,
                                                                 objectdb::TypeProduitQuorvel& AProduit) {
  AProduit = GetProduitQuorvel();
  return LireVersionEnteteNetFichier(GetStream(), AVersion);
}

bool TVlqFormatterFichierVlq::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFormatterAvecEntete>(this, AIID, AObjet) || objectdb::TNetFormatter::GetInterfacePropre(AIID, AObjet);
}

}  // namespace basefiles
