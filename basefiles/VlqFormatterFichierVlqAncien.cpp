#include "basefiles/VlqFormatterFichierVlqAncien.h"

#include "objectdb/NetFichier.h"
#include "objectdb/OrdresReseau.h"

namespace basefiles {

bool TVlqFormatterFichierVlqAncien::EstConcerneEnLecture(core::Word, const String&, core::IFormatter* AFormatter) {
  return AFormatter && MotsVersionAncienne(AFormatter->GetStream(), 0).has_value();
}

objectdb::TypeInfosVersionFichier TVlqFormatterFichierVlqAncien::InfosVersionFichier(
    core::TypeVersion& AVersion, objectdb::TypeProduitQuorvel& AProduit) {
  AProduit = GetProduitQuorvel();
  return InfosVersionMotsAnciens(GetStream(), 0, AVersion);
}

TRef<core::IErreur> TVlqFormatterFichierVlqAncien::LireEnteteFichier() {
  const auto mots = MotsVersionAncienne(GetStream(), 0);
  if (!mots)
    ErreurLectureEnteteFichier(FNetFichier);
  GetStream()->SetPosition(kTailleMotsVersionAncienne);
  if (!FNetFichier) return {};
  FNetFichier->Contexte()->VersionLueDansEntete(VersionDeMotsAnciens(*mots));
  if (FNetFichier->PorteParametres()) return FNetFichier->LireParametres(this);
  return {};
}

TRef<core::IErreur> TVlqFormatterFichierVlqAncien::EcrireEnteteFichier() {
  // The version the base was read in: the old layout is only rewritten as it was.
  core::TypeVersion v;
  if (objectdb::TContexteFichierBase* contexte = FNetFichier ? FNetFichier->Contexte() : nullptr) v = contexte->VersionLue();
  const core::Word mots[5] = {static_cast<core::Word>(v.NoVersion), static_cast<core::Word>(v.NoSousVersion),
                              static_cast<core::Word>(v.NoRelease), static_cast<core::Word>(v.NoSousRelease), 0};
  if (GetStream()->Write(mots, sizeof(mots)) != static_cast<core::Integer>(sizeof(mots)))
    throw objectdb::EExceptionEcritureFichier(TRef<core::IResultat>(core::NouvelleErreur(u"Erreur d'écriture")));
  if (FNetFichier && FNetFichier->PorteParametres()) return FNetFichier->EcrireParametres(this);
  return {};
}

bool TVlqFormatterFichierVlqAncien::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFormatterAvecEntete>(this, AIID, AObjet) || objectdb::TNetFormatter::GetInterfacePropre(AIID, AObjet);
}

}  // namespace basefiles
