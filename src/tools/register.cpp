/*
 * Hands the tools' component types to the engine's registry in one call to RegisterComponents.
 * Besides the tools themselves it lists helper components that stand on other nodes, such as
 * LenseEye and EyeWhite. Types are passed as template arguments, so a misspelt name stops the
 * build, while a type left out of the list still compiles and is simply not registered here.
 */
#include "tools/register.h"

#include "engine/scene/schema.h"
#include "tools/cleaning/acne_cream.h"
#include "tools/cleaning/acne_patch.h"
#include "tools/cleaning/beard_shaver.h"
#include "tools/cleaning/cleansing_wipe.h"
#include "tools/cleaning/cream_tool.h"
#include "tools/cleaning/electric_iron.h"
#include "tools/cleaning/eye_mask_patch.h"
#include "tools/cleaning/face_wash.h"
#include "tools/cleaning/razor.h"
#include "tools/cleaning/rubbing_board.h"
#include "tools/cleaning/squeeze_acne.h"
#include "tools/cleaning/tweezers.h"
#include "tools/common/aim_guide.h"
#include "tools/common/style_holders.h"
#include "tools/hairstyle/combed_fade.h"
#include "tools/hairstyle/diy_scissors.h"
#include "tools/hairstyle/flat_iron.h"
#include "tools/hairstyle/hair_dye.h"
#include "tools/hairstyle/hair_dye_cream.h"
#include "tools/hairstyle/hair_dye_script.h"
#include "tools/hairstyle/hairbrush.h"
#include "tools/hairstyle/new_sisscors.h"
#include "tools/hairstyle/scissor.h"
#include "tools/hairstyle/scissors.h"
#include "tools/makeup/air_cushion.h"
#include "tools/makeup/concealer.h"
#include "tools/makeup/diy_eye_shadow.h"
#include "tools/makeup/diy_lipstick.h"
#include "tools/makeup/eye_black.h"
#include "tools/makeup/eye_shadow.h"
#include "tools/makeup/eyebrow_effect.h"
#include "tools/makeup/eyebrow_pencil.h"
#include "tools/makeup/eyebrow_razor.h"
#include "tools/makeup/eyebrow_scraper.h"
#include "tools/makeup/eyelashes.h"
#include "tools/makeup/eyelid_tape.h"
#include "tools/makeup/eyeliner.h"
#include "tools/makeup/lenses.h"
#include "tools/makeup/lipstick.h"
#include "tools/makeup/nasal_shadow.h"
#include "tools/makeup/powder_puff.h"
#include "tools/makeup/rouge.h"
#include "tools/relay/currency_script.h"

namespace tools {

void RegisterComponents(engine::Registry& registry) {
    registry.Add<SqueezeAcne, ExampleGrowingRoot>();
    // DIYLipstickItem and the DiyLipstick further down are different types: the spelling of the
    // prefix matters.
    registry.Add<DIYHairStainItem, DIYHairItem, DIYLipstickItem, DIYEyebrow>();
    registry.Add<CleansingWipe>();
    registry.Add<AcnePatch, AcnePatchItem, RemoveItem, RemoveAcne, MustacheFoam>();
    registry.Add<BeardShaver, Razor, FaceCream, ScrubCream, EyeMaskPatch, tweezers>();
    registry.Add<AcneCream, FaceWash, ElectricIron, RubbingBoard, Hairbrush, Scissor, HairDye, AimGuide>();
    registry.Add<currencyScript>();
    registry.Add<DiyScissors>();
    registry.Add<airCushion>();
    registry.Add<Concealer>();
    registry.Add<DiyEyeShadow>();
    registry.Add<DiyLipstick>();
    registry.Add<EyeBlack>();
    registry.Add<EyeShadow>();
    registry.Add<EyebrowEffect>();
    registry.Add<EyebrowPencil>();
    registry.Add<EyebrowRazor>();
    registry.Add<EyebrowScraper>();
    registry.Add<eyeliner>();
    // LipTool, the base class, isn't listed: its constructor is protected, so it can only exist as
    // part of a derived tool such as this one.
    registry.Add<lipstick>();
    registry.Add<NasalShadow>();
    // One registration covers the puffs for swellings, dirt, wrinkles and cream, which are told
    // apart by ToolId.
    registry.Add<PowderPuff>();
    registry.Add<Rouge>();
    // Lenses and EyelidTape fetch LenseEye and EyeWhite from the customer's nodes by type, so
    // these helpers belong here along with their tools.
    registry.Add<Lenses, LensesItem, LenseEye, Eyelashes, EyelidTape, EyeWhite>();
    registry.Add<HairDyeCream, HairDyeScript, HairDyeLiquid, CombedFade, flatIron>();
    // The lower-case scissors is not the Scissor registered above.
    registry.Add<scissors, NewSisscors, BrokenHair, VirtualBox>();
}

}  // namespace tools
