#include "formats/shared/NetTableQdr_Commun.h"

#include "core/Traduction.h"

namespace formats::shared {

const TRegleFormatQdr* RegleFormatSelon(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion,
                                        const std::vector<TRegleFormatQdr>& ARegles) {
  for (const auto& r : ARegles)
    if (r.Produit == AProduit && r.Avant(AVersion)) return &r;
  return nullptr;
}

TypeClasseNetXi ClasseSelonRegles(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion,
                                  const std::vector<TRegleFormatQdr>& ARegles, TypeClasseNetXi ACourante) {
  const TRegleFormatQdr* r = RegleFormatSelon(AProduit, AVersion, ARegles);
  if (!r) return ACourante;
  return r->Lecteur ? r->Lecteur() : nullptr;
}

String TNetXiFormatNonLuBase::MessageRefus() const {
  return core::FormaterMessage(u"%s : le format %s d'une base de version %s n'est pas lu",
                               {FNomDonnee, FFormat, VersionBase().VersChaine()});
}

void TNetXiFormatNonLuBase::LireEntete(core::IFormatter*, TRef<core::IErreur>&) {
  throw objectdb::EExceptionLectureFichier(MessageRefus());
}

String TGestionnaireArticlesInitiauxMarvix::Texte(const String& ACle) const { return core::Traduire(ACle); }

void AttacherGestionnaire(objectdb::TNetXi* ANetXi, TRef<objectdb::IGestionnaireArticlesInitiaux> AGestionnaire) {
  if (ANetXi) ANetXi->FGestionnaireArticlesInitiaux = std::move(AGestionnaire);
}

}  // namespace formats::shared
