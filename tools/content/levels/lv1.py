"""LV1 until its own level is built: LV0's road under a locked map record."""
import level0
import level_kit

LEVEL = level_kit.Level(
    n=1, map=level_kit.MapRecord("断崖飞跃", 2000, ("飞出 150 米", "飞出 220 米", "飞出 300 米"),
                                 (20, 40, 60), image="map_lv0"),
    content=level0.obstacles, goal_kind="Level0GoalManager", detectors=level_kit.distance_missions,
    goal_name="lv0_distance", goal_display="飞出100米", preview_stops=level0.PREVIEW_STOPS,
    pits=(level0.PIT,))
