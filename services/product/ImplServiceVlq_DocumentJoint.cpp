#include "services/product/ImplServiceVlq_DocumentJoint.h"

#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "services/product/ServicesServeurWeb.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using model::shared::TypeNatureLienExterne;
using shared::Cascade;
using shared::kSupprimerTableau;

void VerifierLibelleNomDeFichier(const core::String& ALibelle) {
  bool refuse = ALibelle.empty() || ALibelle == u"." || ALibelle == u"..";
  core::String montre = ALibelle;  // the message shows control characters as "?"
  for (char16_t& c : montre)
    if (c < 0x20 || c == 0x7F || c == u'\\' || c == u'/' || c == u':') {
      refuse = true;
      if (c < 0x20 || c == 0x7F) c = u'?';
    }
  if (refuse) throw core::EResultat(u"Le libellé \"" + montre + u"\" ne peut pas nommer un fichier");
}

void LireFichierExterne(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroFichierExterne,
                        core::TPossede<core::TFluxSerialisable>& AStream) {
  AStream.reset();
  auto flux = ABase.XiFichierExterne()->GetStream(ANumeroFichierExterne);
  flux->SetPosition(0);
  AStream = std::move(flux);
}

// --- teachers' documents

void TServiceDocumentJoint::DefinirProxies() {
  TServiceDe::DefinirProxies();
  DefinirProxiesDuContrat(mc::IServiceDocumentJointServeur::IID, shared::kVisibiliteServeurWeb);
  AutoriserOperations(*FListeProxies, mc::IServiceDocumentJointServeur::IID, {u"RecupererDocumentJointClient"}, 12);
}

bool TServiceDocumentJoint::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceDocumentJointServeur>(this, AIID, AObjet) || TServiceDe::GetInterfacePropre(AIID, AObjet);
}

TServiceDocumentJoint::TResultat TServiceDocumentJoint::Creer(Cardinal ANumeroProfesseur,
                                                              const core::String& AAdressePhysique,
                                                              const core::String& ALibellePublie,
                                                              mc::TypeNatureLienExterne ANatureDocument,
                                                              Cardinal ANumeroFichierExterne, Cardinal ANumeroTAF,
                                                              Cardinal ANumeroCahier, Cardinal& ANumeroCree) {
  const auto nature = shared::Enumere<TypeNatureLienExterne>(ANatureDocument);
  if (nature == TypeNatureLienExterne::DJ_Fichier) VerifierLibelleNomDeFichier(ALibellePublie);
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    b.XiProfesseur()->VerifierReference(ANumeroProfesseur, false);
    b.XiFichierExterne()->VerifierReference(ANumeroFichierExterne, true);
    b.XiTravailAFaire()->VerifierReference(ANumeroTAF, true);
    b.XiCahierDeTexte()->VerifierReference(ANumeroCahier, false);
    ANumeroCree = shared::CreerArticle(Table(), [&](sl::TypeDocumentJoint& d) {
      d.NumeroProfesseur = ANumeroProfesseur;
      d.LienExterne.AdressePhysique =
          ANumeroFichierExterne != 0 && AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
      d.LienExterne.LibellePublie = ALibellePublie;
      d.LienExterne.NatureDocument = nature;
      d.LienExterne.NumeroFichierExterne = ANumeroFichierExterne;
    });
    Cardinal lien = 0;
    core::IgnorerResultat(
        mc::Acceder<mc::IServiceRelationDocumentJointTAF>(*FListeProxies)->Creer(ANumeroCree, ANumeroTAF, ANumeroCahier, lien),
        u"the link raises when it cannot be made");
  });
  return {};
}

TServiceDocumentJoint::TResultat TServiceDocumentJoint::CreerPieceJointe(
    Cardinal ANumeroProfesseur, const core::String& AAdressePhysique, const core::String& ALibellePublie,
    core::TFluxSerialisable* AStream, mc::TypeNatureLienExterne ANatureDocument, Cardinal ANumeroTAF,
    Cardinal ANumeroCahier, Cardinal& ANumeroCree) {
  const bool fichier = shared::Enumere<TypeNatureLienExterne>(ANatureDocument) == TypeNatureLienExterne::DJ_Fichier;
  if (fichier) VerifierLibelleNomDeFichier(ALibellePublie);
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    b.XiProfesseur()->VerifierReference(ANumeroProfesseur, false);
    b.XiTravailAFaire()->VerifierReference(ANumeroTAF, true);
    b.XiCahierDeTexte()->VerifierReference(ANumeroCahier, false);
    Cardinal numeroFichier = 0;
    if (fichier)
      mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies)
          ->CreerFichier(Table().GetRepertoireDocumentJointDuProfNumero(ANumeroProfesseur) + ALibellePublie,
                         kGenreFichierDocumentJoint, AStream, numeroFichier);
    core::LeverSiErreur(Creer(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument, numeroFichier,
                              ANumeroTAF, ANumeroCahier, ANumeroCree));
  });
  return {};
}

TServiceDocumentJoint::TResultat TServiceDocumentJoint::ModifierDocumentJoint(Cardinal ANumeroDocumentJoint,
                                                                              const core::String& AAdressePhysique,
                                                                              core::TFluxSerialisable* AStream) {
  sl::TypeDocumentJoint d = Table().Get(ANumeroDocumentJoint);
  shared::EnTransaction(*this, [&] {
    mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies)
        ->ModifierFichier(d.LienExterne.NumeroFichierExterne, AStream, false);
    d.LienExterne.AdressePhysique = AAdressePhysique;
    Table().ModifierCS(ANumeroDocumentJoint, d);
  });
  return {};
}

TServiceDocumentJoint::TResultat TServiceDocumentJoint::ModifierLibellePublie(Cardinal ANumeroDocumentJoint,
                                                                              const core::String& ALibellePublie) {
  sl::TypeDocumentJoint d = Table().Get(ANumeroDocumentJoint);
  const bool fichier = sl::TXiDocumentJoint::LArticleEstUnFichier(d);
  if (fichier) VerifierLibelleNomDeFichier(ALibellePublie);
  shared::EnTransaction(*this, [&] {
    d.LienExterne.LibellePublie = ALibellePublie;
    Table().ModifierCS(ANumeroDocumentJoint, d);
    if (fichier)
      mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies)
          ->ModifierNomFichier(d.LienExterne.NumeroFichierExterne,
                               Table().GetRepertoireDocumentJointDuProfNumero(d.NumeroProfesseur) + ALibellePublie);
  });
  return {};
}

TServiceDocumentJoint::TResultat TServiceDocumentJoint::Supprimer(Cardinal ANumeroDocumentJoint,
                                                                  bool ASuppressionFichierExterne) {
  shared::EnTransaction(*this, [&] {
    const sl::TypeDocumentJoint d = Table().Get(ANumeroDocumentJoint);
    Cascade<mc::IServiceRelationDocumentJointTAF>(
        *FListeProxies, BaseVlq(FBaseXiVlq).XiRelationDocumentJointTAF()->NumerosArticlesDeDocumentJointNumero(ANumeroDocumentJoint),
        kSupprimerTableau);
    Table().DetruireCS(ANumeroDocumentJoint);
    const Cardinal fichier = d.LienExterne.NumeroFichierExterne;
    if (!sl::TXiDocumentJoint::LArticleEstUnFichier(d) || fichier == 0 ||
        !FListeProxies->ProxyRecense(mc::IServiceFichierExterne::IID))
      return;
    auto fichiers = mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies);
    if (ASuppressionFichierExterne)
      fichiers->SupprimerFichier(fichier, true);
    else
      fichiers->SupprimerArticle(fichier);
  });
  return {};
}

TServiceDocumentJoint::TResultat TServiceDocumentJoint::SupprimerTableau(const core::TCardinalDynArray& ATableauDocumentJoint,
                                                                         bool ASuppressionFichierExterne, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableauDocumentJoint, AOption,
                                  [&](Cardinal n) { return Supprimer(n, ASuppressionFichierExterne); });
}

TServiceDocumentJoint::TResultat TServiceDocumentJoint::RecupererDocumentJointClient(
    Cardinal ANumeroDocumentJoint, core::TPossede<core::TFluxSerialisable>& AStream) {
  AStream.reset();
  LireFichierExterne(BaseVlq(FBaseXiVlq), Table().Get(ANumeroDocumentJoint).LienExterne.NumeroFichierExterne, AStream);
  return {};
}

// --- links of the documents to the diary

TServiceRelationDocumentJointTAF::TResultat TServiceRelationDocumentJointTAF::CreerSurModele(
    const mc::TypeRelationDocumentJointTAF& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<sl::TypeRelationDocumentJointTAF>(ARelation));
  return {};
}

TServiceRelationDocumentJointTAF::TResultat TServiceRelationDocumentJointTAF::Creer(Cardinal ANumeroDocumentJoint,
                                                                                    Cardinal ANumeroTravailAFaire,
                                                                                    Cardinal ANumeroCahierDeTexte,
                                                                                    Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiDocumentJoint()->VerifierReference(ANumeroDocumentJoint, false);
  b.XiTravailAFaire()->VerifierReference(ANumeroTravailAFaire, true);
  b.XiCahierDeTexte()->VerifierReference(ANumeroCahierDeTexte, false);
  ANumeroCree = shared::CreerArticle(Table(), [&](sl::TypeRelationDocumentJointTAF& r) {
    r.NumeroDocumentJoint = ANumeroDocumentJoint;
    r.NumeroTravailAFaire = ANumeroTravailAFaire;
    r.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  });
  return {};
}

TServiceRelationDocumentJointTAF::TResultat TServiceRelationDocumentJointTAF::Modifier(
    Cardinal ANumeroRelation, const mc::TypeRelationDocumentJointTAF& ARelation) {
  shared::ModifierEnregistrement(Table(), ANumeroRelation, LigneDe<sl::TypeRelationDocumentJointTAF>(ARelation));
  return {};
}

TServiceRelationDocumentJointTAF::TResultat TServiceRelationDocumentJointTAF::Supprimer(Cardinal ANumeroRelation) {
  Table().VerifierReference(ANumeroRelation, false);
  Table().DetruireCS(ANumeroRelation);
  return {};
}

TServiceRelationDocumentJointTAF::TResultat TServiceRelationDocumentJointTAF::SupprimerTableau(
    const core::TCardinalDynArray& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
