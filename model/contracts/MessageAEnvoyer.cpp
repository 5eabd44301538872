#include "model/contracts/MessageAEnvoyer.h"

#include "core/ChainesRessources.h"

namespace model::contracts {

namespace {

const core::TRessourceChaine RS_EchecArchivage = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 61701, u"MessageAEnvoyer_RS_EchecArchivage", u"Echec de l'archivage du %s"});
const core::TRessourceChaine RS_EchecSauvegarde = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 61702, u"MessageAEnvoyer_RS_EchecSauvegarde", u"Echec de la sauvegarde de %s"});
const core::TRessourceChaine RS_AvertissementSMS = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 61703, u"MessageAEnvoyer_RS_AvertissementSMS", u"Avertissement SMS :"});

core::String AvecInfo(const core::TRessourceChaine& AModele, const core::String& AInfo) {
  return core::FormaterTexte(core::ChargerChaine(AModele), {AInfo});
}

}  // namespace

TMessageAvecInfo::TMessageAvecInfo(core::String AInfo) : core::TResultat(true), FInfo(std::move(AInfo)) {}

void TMessageAvecInfo::SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FInfo);
}

void TMessageAvecInfo::DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::TResultat::DeserialiserTout(AFormatter, AFormat);
  if (AFormatter->ReadString(FInfo) < 0) throw core::EReadError();
}

core::String TMessageEchecArchivage::GetMessage() { return AvecInfo(RS_EchecArchivage, FInfo); }

core::String TMessageEchecSauvegarde::GetMessage() { return AvecInfo(RS_EchecSauvegarde, FInfo); }

core::String TMessageAvertissementSMS::GetMessage() {
  return core::ChargerChaine(RS_AvertissementSMS) + u"\r\n\r\n" + FInfo;
}

}  // namespace model::contracts
